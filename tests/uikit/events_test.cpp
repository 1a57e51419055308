#include "tests/uikit/stage.h"

namespace {

using enum event_id;

TEST(Events, HandlersRunInOrderOnTheListAsItWasWhenTheRaiseBegan) {
    event_manager& manager = event_manager::instance();
    event_object sender;
    EXPECT_FALSE(sender.raise(activated));

    std::string calls;
    const handler_id first = sender.listen(activated, [&] {
        calls += "a";
        manager.unregister_handler(1);
        manager.unregister_handler(2);
        EXPECT_EQ(sender.listen(activated, [&] { calls += "c"; }), 3);
        sender.raise(cancelled, 7);
    });
    sender.listen(activated, [&](const event_info& event) {
        calls += "b";
        EXPECT_THAT(event,
                    testing::FieldsAre(&sender, activated, event_phase::after, event_aux::usual, 5, 6));
    });
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(sender.raise(activated, 5, 6));
    EXPECT_EQ(calls, "ab");
    sender.raise(activated);
    EXPECT_EQ(calls, "abc");

    manager.unregister_handler(3);
    manager.unregister_handler(3);
    EXPECT_FALSE(sender.has_handler(activated));
}

TEST(Events, HandlersEndWithTheirOwnerEvenWithinARaise) {
    event_object sender;
    std::optional<event_object> doomed(std::in_place);
    std::string calls;
    sender.listen(activated, [&] { doomed.emplace(); });  // a new owner at the very same address
    doomed->listen(sender, activated, [&] { calls += "doomed"; });
    doomed->listen(sender, cancelled, [] {});
    sender.listen(activated, [&] { calls += "last"; });
    sender.raise(activated);
    EXPECT_EQ(calls, "last");
    EXPECT_FALSE(sender.has_handler(cancelled));
}

TEST(Events, AHandlerMayDestroyTheSender) {
    event_object owner;
    auto sender = std::make_unique<event_object>();
    int later = 0;
    const handler_id id = owner.listen(*sender, activated, [&] { sender.reset(); });
    owner.listen(*sender, activated, [&] { ++later; });
    EXPECT_TRUE(sender->raise(activated));
    EXPECT_EQ(later, 1);
    event_manager::instance().unregister_handler(id);
}

}  // namespace
