/*
 * Checks three ways of sharing one instance: a scene component found by its type's name, a
 * component under a common root, and a plain object. Each test asks for the instance, then
 * destroys, rivals or replaces it and asks again. The instances live in static state, so a test
 * must not count on a pointer outliving what it does to them.
 */
#include <gtest/gtest.h>

#include "foundation/single.h"
#include "foundation/singleton.h"
#include "foundation/stuff_object.h"

namespace dl {
namespace {

struct Mailbox : StuffObject<Mailbox> {
  // Asks for the instance while it is still being made; this must give the same object and not
  // start a second one.
  void Awake() override { seenWhileWaking = &Stuff(); }
  Mailbox* seenWhileWaking = nullptr;
};

struct Referee : Singleton<Referee> {
  void Init() override { ++inits; }
  // Counts across all instances and is not reset here, so the check for 1 needs a process in which
  // no Referee was made before.
  static inline int inits = 0;
};

struct Tally : Single<Tally> {
  int count = 0;
};

TEST(StuffObject, IsMadeOnceAndAgainAfterItIsDestroyed) {
  const Ref<Mailbox> first = Mailbox::Stuff();
  EXPECT_EQ(first->seenWhileWaking, first.Get());
  EXPECT_EQ(&Mailbox::Stuff(), first.Get());
  EXPECT_EQ(first->Name(), "Mailbox");
  EXPECT_TRUE(first->Object().IsKeptAcrossScenes());

  first->Object().Destroy();
  EXPECT_TRUE(Mailbox::Stuff().IsAlive());
  EXPECT_EQ(SceneObject::Root().ChildCount(), 1);
}

TEST(StuffObject, AnObjectOfItsNameIsUsedButNeverGivenTheComponent) {
  SceneObject& object = SceneObject::Create("Mailbox");
  EXPECT_EQ(Mailbox::TryStuff(), nullptr);
  EXPECT_THROW(Mailbox::Stuff(), NullReferenceException);

  const Mailbox& added = object.AddComponent<Mailbox>();
  EXPECT_EQ(&Mailbox::Stuff(), &added);
  EXPECT_FALSE(object.IsKeptAcrossScenes());
}

TEST(Singleton, TheFirstInstanceWins) {
  const Referee& first = Referee::ins();
  EXPECT_EQ(first.Object().Path(), "Systems/Referee");
  EXPECT_TRUE(Referee::GetRoot().IsKeptAcrossScenes());

  const Ref<SceneObject> rival = SceneObject::Create("Rival");
  rival->AddComponent<Referee>();
  // The losing component takes its whole object with it, which empties the `Ref`.
  EXPECT_FALSE(rival);
  EXPECT_EQ(&Referee::ins(), &first);
  EXPECT_EQ(Referee::inits, 1);
}

TEST(Singleton, IsNotMadeAgainWhileTheApplicationQuits) {
  Referee& referee = Referee::ins();
  Scene::NotifyApplicationQuit();
  referee.OnDestroyThis();

  EXPECT_EQ(Referee::GetInstance(), nullptr);
  EXPECT_THROW(Referee::ins(), NullReferenceException);
  EXPECT_EQ(Referee::GetRoot().ChildCount(), 0);
}

TEST(Single, IsMadeAfreshAfterBeingCleared) {
  Tally::Instance().count = 3;
  EXPECT_EQ(Tally::Instance().count, 3);
  Tally::SetInstance(nullptr);
  EXPECT_EQ(Tally::Instance().count, 0);
}

TEST(Single, AReplacedInstanceStaysUsableByWhoeverHoldsIt) {
  Tally& old = Tally::Instance();
  old.count = 5;
  auto replacement = std::make_unique<Tally>();
  const Tally* const fresh = replacement.get();
  Tally::SetInstance(std::move(replacement));
  Tally::SetInstance(nullptr);

  ++old.count;
  EXPECT_EQ(old.count, 6);
  EXPECT_NE(&Tally::Instance(), &old);
  // Freed memory could be handed out again at the same address; the comparison means something
  // because replaced instances stay alive.
  EXPECT_NE(&Tally::Instance(), fresh);
  EXPECT_EQ(Tally::Instance().count, 0);
}

}  // namespace
}  // namespace dl
