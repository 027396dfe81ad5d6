#include "LinkSolver.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/Formula.h"
#include "numbers/NotANumber.h"
#include "numbers/NumberText.h"
#include "numbers/RadioPath.h"

#include <array>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>

namespace {

// Constants of the link budget, each an extended number.
// The extended number nearest to 4 pi; multiplying the nearest pi by 4 is exact.
constexpr long double FourPiValue = 12.566370614359172953850573533118011536788677597500L;
static_assert(FourPiValue == 4.0L * std::numbers::pi_v<long double>);
constexpr Extended FourPi = FourPiValue;
constexpr Extended MinusTwenty = -20.0L;
constexpr Extended Twenty = 20.0L;
constexpr Extended Ten = 10.0L;
constexpr Extended Zero = 0.0L;
constexpr Extended EirpLimit = 20.0L;

// Messages for field texts that are not numbers.
const char* const FrequencyMessage = "Do políčoka pre frekvenciu musíte zadať kladné číslo!";
const char* const TransmitPowerMessage = "Do políčoka pre Vysielací výkon musíte zadať číslo!";
const char* const TransmitCableMessage = "Do políčoka pre tlmenie kábla vysielacej antény musíte zadať číslo!";
const char* const ReceiveCableMessage = "Do políčoka pre tlmenie kábla prijímacej antény musíte zadať číslo!";
const char* const ReceiveGainMessage = "Do políčoka pre zisk prijímacej antény musíte zadať číslo!";
const char* const ReceivedPowerMessage = "Do políčoka pre prijímaný výkon musíte zadať číslo!";
const char* const TransmitGainMessage = "Do políčoka pre zisk vysielacej antény musíte zadať číslo!";
const char* const DistanceMessage = "Do políčoka pre vzdialenosť VA a VP musíte zadať kladné číslo!";

// Messages for numbers outside their domain.
const char* const FrequencyDomainMessage = "Frekvencia musí byť kladné reálne číslo!";
const char* const DistanceDomainMessage = "Vzdialenosť musí byť kladné reálne číslo!";

// The fields the solver reads and writes.
constexpr TLinkField TransmitGain = LinkFieldOf("GVA");
constexpr TLinkField TransmitCableLoss = LinkFieldOf("TkVA");
constexpr TLinkField TransmitPower = LinkFieldOf("Pv");
constexpr TLinkField Distance = LinkFieldOf("L");
constexpr TLinkField PropagationLossResult = LinkFieldOf("TS");
constexpr TLinkField ReceiveGain = LinkFieldOf("GPA");
constexpr TLinkField ReceiveCableLoss = LinkFieldOf("TkPA");
constexpr TLinkField ReceivedPower = LinkFieldOf("Pp");
constexpr TLinkField Frequency = LinkFieldOf("f");
constexpr TLinkField Eirp = LinkFieldOf("EIRP");
constexpr TLinkField FresnelRadius = LinkFieldOf("b1max");

Extended Read(TLinkFields& Fields, TLinkField field)
{
    return Fields.ReadLinkNumber(field);
}

// Runs one span of steps; a field text that is not a number skips the rest of
// the span and shows the span's message (NotANumber.h).
template <typename Span>
void Guard(TLinkFields& Fields, const char* message, Span&& span)
{
    SkipRestIfNotANumber(std::forward<Span>(span), [&] { Fields.Inform(message); });
}

void RequirePositiveDistance(const TLinkState& State)
{
    if (!(State.L > Zero))
        RaiseDomainError(DistanceDomainMessage);
}

Extended FirstZoneRadius(const TLinkState& State)
{
    return FirstZoneMaxRadius(State.lambda, State.L);
}

Extended PropagationLoss(const TLinkState& State)
{
    // For a wavelength of 0.125 m and 1000 m, the ratio is about 0.000009947, its logarithm
    // -5.0023 and the loss 100.046 dB. L must be positive here, hence the check before each call.
    return CommonLog(State.lambda / (FourPi * State.L)) * MinusTwenty;
}

Extended TransmitterEirp(const TLinkState& State)
{
    return State.Pv - State.TkVA + State.GVA;
}

void SetEirpColor(const TLinkState& State, TLinkFields& Fields)
{
    // The comparison is strict and uses the unrounded value: exactly 20 stays black, while
    // 20.00001 turns red.
    Fields.SetEirpColor(State.EIRP > EirpLimit ? TColor::clRed : TColor::clBlack);
}

// The sought quantity first, then the three derived values.
void WriteOutputs(const TLinkState& State, TLinkFields& Fields, TLinkField soughtField, Extended sought)
{
    Fields.WriteLinkGrouped(soughtField, sought, 3);
    Fields.WriteLinkGeneral(Eirp, State.EIRP);
    Fields.WriteLinkGeneral(PropagationLossResult, State.TS);
    Fields.WriteLinkGeneral(FresnelRadius, State.b1max);
}

void SolveTransmitGain(TLinkState& State, TLinkFields& Fields)
{
    Guard(Fields, DistanceMessage, [&] {
        State.L = Read(Fields, Distance);
        RequirePositiveDistance(State);
        Guard(Fields, ReceiveGainMessage, [&] { State.GPA = Read(Fields, ReceiveGain); });
        Guard(Fields, ReceivedPowerMessage, [&] { State.Pp = Read(Fields, ReceivedPower); });
        EvaluateFormula(State, [&] {
            State.b1max = FirstZoneRadius(State);
            State.TS = PropagationLoss(State);
            State.GVA = State.Pp - State.Pv + State.TkVA + State.TS - State.GPA + State.TkPA;
            State.EIRP = TransmitterEirp(State);
        });
        SetEirpColor(State, Fields);
        WriteOutputs(State, Fields, TransmitGain, State.GVA);
    });
}

void SolveDistance(TLinkState& State, TLinkFields& Fields)
{
    Guard(Fields, ReceiveGainMessage, [&] { State.GPA = Read(Fields, ReceiveGain); });
    Guard(Fields, TransmitGainMessage, [&] { State.GVA = Read(Fields, TransmitGain); });
    Guard(Fields, ReceivedPowerMessage, [&] { State.Pp = Read(Fields, ReceivedPower); });
    EvaluateFormula(State, [&] {
        State.TS = State.GVA - State.Pp + State.Pv - State.TkVA - State.TkPA + State.GPA;
        const Extended p = PowerOf(Ten, (-State.TS) / Twenty);
        State.L = State.lambda / (p * FourPi);
        State.EIRP = TransmitterEirp(State);
        State.b1max = FirstZoneRadius(State);
    });
    SetEirpColor(State, Fields);
    WriteOutputs(State, Fields, Distance, State.L);
}

void SolveReceiveGain(TLinkState& State, TLinkFields& Fields)
{
    Guard(Fields, TransmitGainMessage, [&] { State.GVA = Read(Fields, TransmitGain); });
    Guard(Fields, ReceivedPowerMessage, [&] { State.Pp = Read(Fields, ReceivedPower); });
    Guard(Fields, DistanceMessage, [&] {
        State.L = Read(Fields, Distance);
        RequirePositiveDistance(State);
        EvaluateFormula(State, [&] {
            State.TS = PropagationLoss(State);
            State.GPA = State.Pp - State.Pv + State.TkPA - State.GVA + State.TS + State.TkVA;
            State.EIRP = TransmitterEirp(State);
            State.b1max = FirstZoneRadius(State);
        });
        SetEirpColor(State, Fields);
        WriteOutputs(State, Fields, ReceiveGain, State.GPA);
    });
}

void SolveReceivedPower(TLinkState& State, TLinkFields& Fields)
{
    Guard(Fields, ReceiveGainMessage, [&] { State.GPA = Read(Fields, ReceiveGain); });
    Guard(Fields, TransmitGainMessage, [&] { State.GVA = Read(Fields, TransmitGain); });
    Guard(Fields, DistanceMessage, [&] {
        State.L = Read(Fields, Distance);
        RequirePositiveDistance(State);
        EvaluateFormula(State, [&] {
            State.TS = PropagationLoss(State);
            State.Pp = State.Pv - State.TkVA + State.GVA - State.TS + State.GPA - State.TkPA;
            State.EIRP = TransmitterEirp(State);
            State.b1max = FirstZoneRadius(State);
        });
        SetEirpColor(State, Fields);
        WriteOutputs(State, Fields, ReceivedPower, State.Pp);
    });
}

}  // namespace

const std::string& TLinkFields::FieldName(TLinkField field)
{
    static const auto names = [] {
        std::array<std::string, std::size(LinkQuantities)> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = LinkQuantities[i].Field;
        return all;
    }();
    return names.at(field.Row);
}

void SolveLink(TLinkState& State, TSolveMode Mode, TLinkFields& Fields)
{
    Guard(Fields, FrequencyMessage, [&] {
        const Extended megaHertz = Read(Fields, Frequency);
        State.f = megaHertz * HertzPerMegahertz;
        if (!(State.f > Zero))
            RaiseDomainError(FrequencyDomainMessage);
    });
    Guard(Fields, TransmitPowerMessage, [&] { State.Pv = Read(Fields, TransmitPower); });
    Guard(Fields, TransmitCableMessage, [&] { State.TkVA = Read(Fields, TransmitCableLoss); });
    Guard(Fields, ReceiveCableMessage, [&] { State.TkPA = Read(Fields, ReceiveCableLoss); });

    // The wavelength always follows the frequency, whether or not the receive
    // cable loss could be read.
    State.lambda = Wavelength(State.f);

    switch (Mode) {
    case TSolveMode::smZiskVA: SolveTransmitGain(State, Fields); break;
    case TSolveMode::smVzdialenost: SolveDistance(State, Fields); break;
    case TSolveMode::smZiskPA: SolveReceiveGain(State, Fields); break;
    case TSolveMode::smPrijimanyVykon: SolveReceivedPower(State, Fields); break;
    }
}
