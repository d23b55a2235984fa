#pragma once

namespace tarnwick::bench {

// One frame of 1,500 components that each rewrite a row of widgets with the values that it already has.
struct PollingCost {
    double milliseconds = 0;
    double allocations = 0;
};
PollingCost MeasurePolling();

}  // namespace tarnwick::bench
