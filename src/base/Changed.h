#pragma once

#include <optional>
#include <tuple>

namespace tarnwick {

// Remembers some values, so that work which depends only on them is done again only when they change:
//
//     if (shownGold.To(gold)) goldText.SetText(Formatter::FormatNumber(gold));
template <class... Values>
class Changed {
public:
    // True the first time, and whenever the values differ from those of the last call.
    bool To(const Values&... values) {
        if (last && *last == std::tie(values...)) return false;
        last.emplace(values...);
        return true;
    }

    void Forget() { last.reset(); }

private:
    std::optional<std::tuple<Values...>> last;
};

}  // namespace tarnwick
