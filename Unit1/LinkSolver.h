#pragma once

#include "numbers/Extended.h"

#include <string>

// The link quantities kept from one solve to the next; all 0 at start.
struct TLinkState {
    Extended EIRP;    // dBm
    Extended b1max;   // m
    Extended f;       // Hz (the field holds MHz)
    Extended L;       // m
    Extended lambda;  // m
    Extended TS;      // dB
    Extended Pp;      // dBm
    Extended Pv;      // dBm
    Extended TkVA;    // dB
    Extended TkPA;    // dB
    Extended GVA;     // dBi
    Extended GPA;     // dBi
};

// The quantity sought.
enum class TSolveMode { smZiskVA, smVzdialenost, smZiskPA, smPrijimanyVykon };

// Font colour of the EIRP field.
enum class TColor { clBlack, clRed };

// How the solver reaches the main window's fields, or a plain table of texts.
class TLinkFields {
public:
    virtual ~TLinkFields() = default;
    virtual std::string ReadField(const std::string& name) = 0;
    virtual void WriteField(const std::string& name, const std::string& text) = 0;
    virtual void SetEirpColor(TColor color) = 0;
    // Shows one conversion message; returns once the user has dismissed it.
    virtual void Inform(const std::string& message) = 0;
};

// Solves the link budget for the sought quantity. Domain failures (Exception)
// and arithmetic faults (EMathError) leave it; conversion failures are
// answered through Fields.Inform.
void SolveLink(TLinkState& State, TSolveMode Mode, TLinkFields& Fields);
