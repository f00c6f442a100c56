#include "standin/Session.h"

#include <stdexcept>

namespace standin {

void Session::apply(Effect effect, const VARIANT& argument) {
    switch (effect) {
    case Effect::none:
        break;
    case Effect::open:
        openPart.emplace(*argument.pbstrVal);
        newDepth.reset();
        break;
    case Effect::putDepth:
        newDepth = argument.dblVal;
        break;
    case Effect::recompute:
        if (newDepth) {
            part().set("depth", *newDepth);
        }
        break;
    case Effect::close:
        if (const PartFile& closing = part(); argument.boolVal == VARIANT_TRUE) {
            closing.save();
        }
        openPart.reset();
        break;
    case Effect::quit:
        openPart.reset();
        quitting = true;
        break;
    }
}

PartFile& Session::part() {
    if (!openPart) {
        throw std::runtime_error{"No part is open."};
    }
    return *openPart;
}

} // namespace standin
