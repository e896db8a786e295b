#pragma once

// Makes the element components available to templates under their class names, with their references as
// fields (object paths of the template). Idempotent.
void registerElementComponentTypes();
