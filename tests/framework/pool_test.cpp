/*
 * Takes widgets through a whole life in the pool: placed on a shelf, given back by hand, by a
 * timer or by a panel going off, then taken again. The fixture registers two widget types and
 * three templates, so a test can name a template by path. Comparing addresses shows whether the
 * pool handed out an old widget or a new one.
 */
#include "engine/tween/tweens.h"
#include "framework/framework_test.h"
#include "framework/pools/pool_manager.h"
#include "framework/pools/widgets.h"
#include "ui_framework/widgets/ui_widgets.h"

namespace lanternfall {
namespace {

struct CardData : UIData {
  int Id = 0;
};
struct Card final : UIWidgets<CardData> {};
struct Spark final : Widgets<> {};

struct Pools : FrameworkTest {
  Pools() {
    Templates::Current().Register<Card, Spark>();
    PutResource("Card.xml", R"(<Card><Node name="Glow"/></Card>)");
    PutResource("Timed.xml", R"(<Spark autoPush="true" autoPushTime="1"/>)");
    PutResource("Mortal.xml", R"(<Spark><AutoPushObj lifeTime="1"/></Spark>)");
  }

  Card& TakeCard(int id = 1) { return Pool.GetUIObj<Card>("Card", Shelf, {.Id = id}); }

  PoolManager& Pool = PoolManager::Instance();
  Node& Shelf = Scene::Canvas().CreateChild("Shelf");
};

TEST_F(Pools, ReuseTheOldestAndNeverHandOneWidgetToTwoUsers) {
  Card& first = TakeCard();
  Card& second = TakeCard();
  first.Recycle();
  second.Recycle();
  // This second return of the same widget must change nothing. Queued twice, it would come out
  // again at the third take below while its earlier user still holds it.
  first.Recycle();
  EXPECT_EQ(Shelf.ChildCount(), 0);

  EXPECT_EQ(&TakeCard(7), &first);
  EXPECT_EQ(&TakeCard(), &second);
  EXPECT_NE(&TakeCard(), &first);
  EXPECT_EQ(first.Data().Id, 7);
  EXPECT_TRUE(first.IsActiveInScene());
}

TEST_F(Pools, AWidgetClearedByItsPanelGoingOffStillReturns) {
  Card& card = TakeCard();
  const Tween glow = TweenScale(card.GetNode().Child(0), 2, 1).SetLoops(Endless);
  Shelf.SetActive(false);
  EXPECT_TRUE(card.IsRecycled());
  EXPECT_FALSE(card.HasData());
  EXPECT_FALSE(glow.IsActive());

  card.Recycle();
  EXPECT_EQ(&TakeCard(), &card);
  EXPECT_FALSE(card.IsRecycled());
}

TEST_F(Pools, AnEarlyReturnCancelsTheDelayedOne) {
  for (const char* path : {"Timed", "Mortal"}) {
    SCOPED_TRACE(path);
    Spark& spark = Pool.GetGameObj<Spark>(path, {0, 0});
    RunSeconds(0.6f);
    spark.Recycle();
    ASSERT_EQ(&Pool.GetGameObj<Spark>(path, {2, 3}), &spark);
    // 1.2 seconds have now passed since the first take, so its one-second return would have fired
    // had Recycle left it running. The second take is just 0.6 seconds old and must stay out until
    // the last wait.
    RunSeconds(0.6f);
    EXPECT_EQ(spark.GetNode().GlobalPosition(), Vector2(2, 3));
    EXPECT_EQ(Pool.GetDisplyObjCount(), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(Pool.GetDisplyObjCount(), 0);
  }
}

TEST_F(Pools, ADeferredGetEndsEvenWithoutATemplateOrAParent) {
  EXPECT_TRUE(Pool.GetUIObjAsync<Card>("Card", Shelf, {}).Result());
  EXPECT_FALSE(Pool.GetUIObjAsync<Card>("Card", nullptr, {}).Result());
  EXPECT_FALSE(Pool.GetUIObjAsync<Card>("Nothing", Shelf, {}).Result());
  EXPECT_EQ(_log.TakeErrors("Nothing"), 1);
}

}  // namespace
}  // namespace lanternfall
