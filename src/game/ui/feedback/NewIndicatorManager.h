#pragma once

namespace tarnwick {

class Object;

// Puts the badge that marks something new on a button, and takes it off. Both are safe to repeat.
namespace NewIndicatorManager {

void IndicateObject(Object& object);
void RemoveIndicator(Object& object);

inline void SetIndicator(Object& object, bool isNew) { isNew ? IndicateObject(object) : RemoveIndicator(object); }

}  // namespace NewIndicatorManager
}  // namespace tarnwick
