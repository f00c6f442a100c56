// The one instance of a form that comes and goes.
#pragma once

#include <optional>
#include <utility>

namespace runtime {

template <typename FormClass>
class SingleForm {
public:
    /// The form as it stands, or a fresh one when it was never loaded or has been unloaded since.
    template <typename... Arguments>
    FormClass& load(Arguments&&... arguments) {
        // A form unloads itself from inside its own handler, so its object can only be dropped here.
        if (!form || !form->isLoaded()) {
            form.emplace(std::forward<Arguments>(arguments)...);
        }
        return *form;
    }

private:
    std::optional<FormClass> form;
};

} // namespace runtime
