#pragma once

namespace motion {

// Critically damped smoothing toward a target: the value approaches it without overshooting a still target,
// taking about smoothTime seconds; velocity is the caller's state between calls (start it at 0). A smoothTime
// below 0.0001 counts as 0.0001, a dt of 0 or less leaves value and velocity as they are, and maxSpeed (when
// positive) caps the change per second.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed = 0);

}  // namespace motion
