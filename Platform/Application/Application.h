#pragma once

// The application's own operations beside the browser and clipboard (Platform/Desktop).
namespace Platform::Application {

enum class HapticImpact { Medium, Heavy };

// What a device with a vibration motor provides; without one (desktop, headless) haptics are
// only logged.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;
    virtual void Impact(HapticImpact impact) = 0;
};

// The backend stays the caller's; pass nullptr before destroying it.
void SetHapticsBackend(IHapticsBackend* backend);
void Haptic(HapticImpact impact);

// Asks the runtime's loop to stop after the current frame.
void Quit();

} // namespace Platform::Application
