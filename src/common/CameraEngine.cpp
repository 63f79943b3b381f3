/*
 * Swaps the shared platform camera between a copy saved at the start and a debug camera, whose
 * enabled flag also records which one is showing.
 */
#include "common/CameraEngine.h"

#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace numeria {

void CameraEngine::Start() {
    mainCamera_ = Platform::current().camera();
    secondCamera.enabled = false;
}

void CameraEngine::Update() {
    if (!Input::getKeyUp("h")) return;
    secondCamera.enabled = !secondCamera.enabled;
    // A reference, so the assignment below changes the platform's camera itself.
    CameraState& shown = Platform::current().camera();
    shown = secondCamera.enabled ? secondCamera : mainCamera_;
    Log::line("CAMERA: " + std::string(secondCamera.enabled ? "debug" : "main") + " camera shows " +
              std::to_string(shown.rect.width) + " x " + std::to_string(shown.rect.height) + " pixels");
}

void CameraEngine::OnDestroy() {
    // With the debug view off, the platform camera is left untouched.
    if (secondCamera.enabled) Platform::current().camera() = mainCamera_;
}

}  // namespace numeria
