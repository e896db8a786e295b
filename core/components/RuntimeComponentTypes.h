#pragma once

// Makes the core runtime's components available to templates under their class names, with these fields
// (all optional):
//   DelayFunction     (none)
//   DestoryManager    m_Event (the event's name, e.g. "EntryGame", or its number)
//   ButtonExtension   pressDurationTime, responseOnceByPress, doubleClickIntervalTime, btnList (paths)
//   DelayDestory      delay
//   KeepSameActive    target, origin (paths), isHierarchy
//   CountDown         m_time (path of an object with a Text)
//   SystemTime        (none)
//   NetworkTime       URL (the setting's address when absent)
// Safe to call more than once.
void registerRuntimeComponentTypes();
