#include "core/table.h"

namespace hana {

std::string BoxName(CardBox box) {
    // Appended rather than added to a literal: GCC 12 at -O3 warns falsely on the latter.
    std::string index = "(";
    index += std::to_string(box.index);
    index += ')';
    switch (box.kind) {
        case BoxKind::Bafuda:
            return "Bafuda" + index;
        case BoxKind::MyTefuda:
            return "myTefudas" + index;
        case BoxKind::Com1Tefuda:
            return "com1Tefudas" + index;
        case BoxKind::Com2Tefuda:
            return "com2Tefudas" + index;
        case BoxKind::Yamafuda:
            return "Yamafuda";
        case BoxKind::ToriFudas:
            return "ToriFudas" + index;
    }
    return "?";
}

}  // namespace hana
