#include <fmt/core.h>

#include "server/ServiceFixture.h"

namespace tarnwick::server {
namespace {

using LoginLimits = ServiceFixture;
OVER_BOTH_LINES(LoginLimits);

// Names and passwords that registration would refuse are refused before anything is counted, so however many a
// stranger sends, the client address is not held back and nothing is kept of them.
TEST_P(LoginLimits, ANameOrPasswordThatNoAccountCouldHaveIsRefusedUncounted) {
    LogIn(Connect(), RegisterPlayFabUserRequest{"ann@example.org", "Ann", "Ann", "long secret"});
    const LoginWithPlayFabRequest refusals[] = {
        {"", "long secret"},
        {"an", "long secret"},
        {std::string(21, 'a'), "long secret"},
        {std::string(10'000, 'a'), "long secret"},
        {"ann smith", "long secret"},
        {"ann", "7 chars"},
        {"ann", std::string(101, 'x')},
    };
    for (int round = 0; round < 3; ++round) {
        for (const LoginWithPlayFabRequest& request : refusals)
            EXPECT_EQ(Refused(Stranger(), request), "InvalidParams") << request.Username.substr(0, 30);
    }
    EXPECT_EQ(Stranger().Try(LoginWithPlayFabRequest{"ann", "long secret"}), "success");
}

}  // namespace
}  // namespace tarnwick::server
