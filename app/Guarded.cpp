#include "Guarded.h"

#include "MessageBoxes.h"

void ShowEscapedFailure(std::exception_ptr failure) noexcept
{
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& e) {
            ShowErrorBox(e);
        } catch (const std::exception& e) {
            ShowErrorBox(Exception(e.what()));
        } catch (...) {
            ShowErrorBox(Exception("Neznáma chyba"));
        }
    } catch (...) {
        // Showing the box failed as well (no memory left): nothing more can be done here.
    }
}
