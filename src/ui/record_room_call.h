#pragma once

#include <functional>

namespace hana {

// The program installs the records room here; until then opening it shows nothing.
void SetRecordRoomHandler(std::function<void()> handler);
void RecordRoomCall();

}  // namespace hana
