#pragma once

// Ending the application. On the desktop, quitting stops the frame loop after the current frame.
namespace services {

void quitApplication();

}  // namespace services
