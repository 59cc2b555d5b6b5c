/*
 * Keeps one process-wide handler in a function-local static. RecordRoomCall runs it, and does
 * nothing while none is installed.
 */
#include "ui/record_room_call.h"

#include <utility>

namespace hana {

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void SetRecordRoomHandler(std::function<void()> handler) {
    Handler() = std::move(handler);
}

void RecordRoomCall() {
    if (Handler()) Handler()();
}

}  // namespace hana
