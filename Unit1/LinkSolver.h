#pragma once

#include "numbers/Extended.h"
#include "numbers/FieldPort.h"

#include "LinkQuantities.h"

#include <cstddef>
#include <string>

// The link quantities kept from one solve to the next; all 0 at start. The
// names are those of the link diagram: VA is the transmitting antenna
// (vysielacia anténa), PA the receiving one (prijímacia anténa).
struct TLinkState {
    Extended EIRP;    // dBm: effective isotropic radiated power, Pv - TkVA + GVA
    Extended b1max;   // m: radius of the first Fresnel zone at mid-path, where it is widest
    Extended f;       // Hz: frequency (the field holds MHz)
    Extended L;       // m: distance between the two antennas
    Extended lambda;  // m: wavelength, c / f
    Extended TS;      // dB: free-space propagation loss (tlmenie šírením)
    Extended Pp;      // dBm: power at the receiver (prijímaný výkon)
    Extended Pv;      // dBm: power of the transmitter (vysielací výkon)
    Extended TkVA;    // dB: cable loss on the transmitting side (tlmenie kábla VA)
    Extended TkPA;    // dB: cable loss on the receiving side (tlmenie kábla PA)
    Extended GVA;     // dBi: gain of the transmitting antenna (zisk VA)
    Extended GPA;     // dBi: gain of the receiving antenna (zisk PA)
};

// The main window's fields the solver reads and writes, by objectName.
inline constexpr const char* TransmitGainField = LinkQuantityOf("GVA").Field;
inline constexpr const char* TransmitCableLossField = LinkQuantityOf("TkVA").Field;
inline constexpr const char* TransmitPowerField = LinkQuantityOf("Pv").Field;
inline constexpr const char* DistanceField = LinkQuantityOf("L").Field;
inline constexpr const char* PropagationLossField = LinkQuantityOf("TS").Field;
inline constexpr const char* ReceiveGainField = LinkQuantityOf("GPA").Field;
inline constexpr const char* ReceiveCableLossField = LinkQuantityOf("TkPA").Field;
inline constexpr const char* ReceivedPowerField = LinkQuantityOf("Pp").Field;
inline constexpr const char* FrequencyField = LinkQuantityOf("f").Field;  // in MHz
inline constexpr const char* EirpField = LinkQuantityOf("EIRP").Field;
inline constexpr const char* FresnelRadiusField = LinkQuantityOf("b1max").Field;

// A field of the main window by its row of LinkQuantities.
struct TLinkField {
    std::size_t Row;
};
consteval TLinkField LinkFieldOf(std::string_view solver)
{
    return {static_cast<std::size_t>(&LinkQuantityOf(solver) - LinkQuantities)};
}

// Font colour of the EIRP field.
enum class TColor { clBlack, clRed };

// How the solver reaches the main window's fields, or a plain table of texts:
// the fields and the information box, and the EIRP field's font colour.
// The solver reaches each field by its row of LinkQuantities: a port that
// keeps its texts in that order (spojomer-solve's) finds a field without
// comparing names, the others by the field's name, as below.
class TLinkFields : public TFieldPort {
public:
    virtual void SetEirpColor(TColor color) = 0;

    virtual Extended ReadLinkNumber(TLinkField field) { return ReadNumber(FieldName(field)); }
    virtual void WriteLinkField(TLinkField field, const std::string& text) { WriteField(FieldName(field), text); }
    virtual void WriteLinkGeneral(TLinkField field, Extended value) { WriteGeneral(FieldName(field), value); }
    // The grouped form with that many decimals (FormatGrouped).
    virtual void WriteLinkGrouped(TLinkField field, Extended value, int decimals) { WriteLinkField(field, FormatGrouped(value, decimals)); }

    // The objectName of the field.
    static const std::string& FieldName(TLinkField field);
};

// Solves the link budget for the sought quantity. Domain failures (Exception)
// and arithmetic faults (EMathError) leave it; conversion failures are
// answered through Fields.Inform.
void SolveLink(TLinkState& State, TSolveMode Mode, TLinkFields& Fields);
