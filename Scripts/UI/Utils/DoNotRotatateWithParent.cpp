/*
 * Resets the rotation to zero in each LateUpdate, overriding earlier changes.
 */
#include "Scripts/UI/Utils/DoNotRotatateWithParent.h"

#include "Platform/Engine/RectTransform.h"

namespace UI::Utils {

void DoNotRotatateWithParent::LateUpdate() {
    Rect().SetRotation(0.0f);
}

} // namespace UI::Utils
