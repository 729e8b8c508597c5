/*
 * Starts the app twice within one test and checks that a stored integer survives and that the
 * second shot has the changed width.
 */
#include "support/journey/journey_test.h"

namespace quor::test {
namespace {

using RestartJourney = JourneyTest;

TEST_F(RestartJourney, ComesBackWithItsPreferencesOnAnotherScreen) {
    Start();
    EXPECT_EQ(Shot("first-start").width, 540);
    app->engine().preferences.SetInt("kept", 7);

    options.width = 800;
    Start();
    EXPECT_EQ(Shot("second-start").width, 800);
    EXPECT_EQ(app->engine().preferences.GetInt("kept"), 7);
}

}  // namespace
}  // namespace quor::test
