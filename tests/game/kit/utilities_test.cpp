/*
 * Exercises the kit's small helpers: random picks, weighted tables, object pools, depth sorting,
 * curves and renaming. Random results are checked either by drawing so often that a missing
 * outcome is practically impossible, or by leaving just one possible answer. Helpers that need a
 * scene get one from YAML through the fixture, while the curve tests are plain functions and run
 * without an app.
 */
#include "game/kit/extensions.h"
#include "game/kit/inspector_markers.h"
#include "game/kit/mathf_utils.h"
#include "game/kit/pool_manager.h"
#include "game/kit/rename_tool.h"
#include "game/kit/transform_sorting.h"
#include "game/kit/weight_table.h"
#include "tests/game/kit/kit_fixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Utilities = KitFixture;

/// All that 200 draws give.
auto Outcomes(auto draw) {
  // The set drops repeats and sorts, so callers can compare with ElementsAre in ascending order.
  // With two equally likely outcomes the chance that 200 draws miss one is about 2 to the power of
  // -199.
  std::set<decltype(draw())> seen;
  for (int i = 0; i < 200; ++i) seen.insert(draw());
  return seen;
}

TEST_F(Utilities, PicksAvoidWhatTheyMustAndRefuseTheImpossible) {
  const std::vector three{1, 2, 3};
  EXPECT_THAT(Outcomes([&] { return Extensions::GetRandomUniqueValue(three, 2); }), ElementsAre(1, 3));
  // 7 is not in the list, so there is nothing to avoid and the three values all stay possible.
  EXPECT_THAT(Outcomes([&] { return Extensions::GetRandomUniqueValue(three, 7); }), ElementsAre(1, 2, 3));
  EXPECT_THAT(Outcomes([&] { return Extensions::GetRandomUniqueIndex(three, 0); }), ElementsAre(1, 2));
  EXPECT_THAT(Extensions::GetUniqueRandomObjects(three, 3), UnorderedElementsAre(1, 2, 3));
  EXPECT_THROW(Extensions::GetRandomValue(std::vector<int>{}), std::out_of_range);
  // The one index there is happens to be the one to avoid, so the call throws instead of returning
  // it or drawing forever.
  EXPECT_THROW(Extensions::GetRandomUniqueIndex(std::vector{5}, 0), std::out_of_range);
  EXPECT_THROW(Extensions::GetUniqueRandomObjectIDs(three, 4), std::out_of_range);
}

TEST_F(Utilities, RigsGetRandomSkinsThatDiffer) {
  app.Write("twins.rig.yaml", "{extends: common/hand/hand, skins: {a: {tints: {cuff: \"#FF0000\"}}, b: {like: a}}}");
  Open(R"(
- {name: A, with: {Rig: {file: twins, play: Tap}}}
- {name: B, with: {Rig: {file: twins, play: Tap}}}
- {name: C, with: {Rig: {file: twins}, RandomSkeletonAnimation: {m_IgnoredSkins: [default, a], m_RandomAnimations: [Wipe]}}}
- {name: Pair, with: {SkeletonsRandomSkinsController: {skeletons: [/A, /B]}}}
- {name: Too many, with: {SkeletonsRandomSkinsController: {skeletons: [/A, /B, /C]}}})");
  app.Frames();
  const auto rig = [](const char* name) { return At(name)->Get<Rig>(); };
  EXPECT_THAT((std::vector{rig("A")->Skin(), rig("B")->Skin()}), UnorderedElementsAre("a", "b"));
  EXPECT_NE(rig("A")->Current()->time, rig("B")->Current()->time);
  // Ignoring default and a leaves b alone, which makes this random choice certain.
  EXPECT_EQ(rig("C")->Skin(), "b");
  EXPECT_EQ(rig("C")->CurrentClip(), "Wipe");
  // Three skeletons share two skins, a and b, since default is not drawn (see the outcomes below).
  // The pair above fits exactly, and the trio is reported once.
  EXPECT_EQ(app.Claim("Not enough unique skins for this amount of skeletons!"), 1);
  EXPECT_THAT(Outcomes([&] { return Extensions::GetRandomSkinName(*rig("A")); }), ElementsAre("a", "b"));
}

struct Prize : WeightObject<std::string> {
  // The added mark proves that the table's Init reaches its entries: a is drawn as "a!".
  void Init() override { m_Value += "!"; }
};
struct Prizes : WeightTable<std::string, Prize> {};

TEST_F(Utilities, AnAuthoredWeightTableDrawsByWeight) {
  app.Write("prizes.yaml",
            "m_WeightObjects: [{m_Value: a, m_Weight: 1}, {m_Value: b, m_Weight: 0}, {m_Value: c, m_Weight: 3}]");
  auto prizes = Reader().Read<Prizes>(content::Yaml("prizes.yaml"));
  prizes.Init();
  std::map<std::string, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[prizes.GetValue()];
  // Weights 1, 0 and 3 give a one draw in four, so 1000 of 4000. The standard deviation is about
  // 27, which puts the tolerance of 120 beyond four of them.
  EXPECT_NEAR(drawn["a!"], 1000, 120);
  // The sum leaves no draw for b, whose weight is zero.
  EXPECT_EQ(drawn["a!"] + drawn["c!"], 4000);
  EXPECT_FALSE(Prizes().GetObject());
}

TEST_F(Utilities, PoolsReuseGrowOrRunDryEvenBeforeTheirManagerWakes) {
  struct EarlyBird : Component {
    // This sits on the parent of the pool manager and asks for a pool while the level is being
    // activated. Level starts inactive so that the component can be added before anything in it
    // wakes.
    void OnWake() override { PoolManager::GetPoolByName("Water")->GetPooledObject()->SetActive(true); }
  };
  app.Write("drop.template.yaml", "name: Drop");
  Open(R"(
- name: Level
  active: false
  children:
    - name: Pools
      with:
        PoolManager:
          pools:
            - {name: Water, pooledObject: drop, poolAmount: 2}
            - {name: Scarce, pooledObject: drop, poolAmount: 1, willGrow: false})");
  At("Level")->Add<EarlyBird>();
  At("Level")->SetActive(true);
  // Two for Water and one for Scarce, each object made just once although the early request came
  // first.
  EXPECT_EQ(At("PooledObjects")->ChildCount(), 3);

  const auto water = PoolManager::GetPoolByName("Water"), scarce = PoolManager::GetPoolByName("Scarce");
  // EarlyBird holds the first object, so this is the second and last of the original two.
  const Ref<Object> second = water->GetPooledObject();
  second->SetActive(true);
  // Both are active now, so the pool grows to three and hands out the new object still inactive.
  // Activating it is left to the caller.
  EXPECT_FALSE(water->GetPooledObject()->IsActive());
  EXPECT_EQ(water->pooledObjects.size(), 3);
  // Deactivating an object is all it takes to give it back. The third one is idle too, yet the
  // earlier one is reused.
  second->SetActive(false);
  EXPECT_EQ(water->GetPooledObject(), second);
  scarce->GetPooledObject()->SetActive(true);
  // With willGrow off, an exhausted pool answers with an empty reference, which callers must
  // check.
  EXPECT_FALSE(scarce->GetPooledObject());
  EXPECT_THROW(PoolManager::GetPoolByName("Milk"), std::out_of_range);

  LeaveScene();
  EXPECT_THROW(PoolManager::GetPoolByName("Water"), DeadReference);
}

TEST_F(Utilities, AWholeNumberSortsByValueAndAFloatByHeight) {
  Object& thing = *Object::Create("Thing");
  thing.SetY(-3);
  // The argument's type picks the overload: the int 5 is the sorting value itself and becomes z =
  // -5 / 10000.
  TransformSorting::SetSortingValue(thing, 5);
  EXPECT_FLOAT_EQ(thing.Position().z, -0.0005f);
  // As a float, 0 is an offset to the height, so y = -3 gives the value 3. Dropping the f would
  // sort by 0 instead.
  TransformSorting::SetSortingValue(thing, 0.f);
  EXPECT_EQ(TransformSorting::GetSortingValue(thing), 3);
}

TEST(Curves, AJumpRisesHoldsAndLands) {
  const auto jump = MathfUtils::GetTrajectory({0, 0, 0}, {10, -2, 0}, 3, 10, 4);
  // Both ends are included, so ten steps make eleven points.
  ASSERT_EQ(jump.size(), 11);
  EXPECT_THAT(jump[1], IsAt(1, 2.667f));
  EXPECT_THAT(jump[4], IsAt(4, 4));
  EXPECT_THAT(jump[10], IsAt(10, -2));
}

TEST(Curves, SmoothPointsEndOnTheLastAndCloseWithoutAKink) {
  EXPECT_THAT(MathfUtils::GetSmoothPoints(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}}, 1),
              ElementsAre(IsAt(1, 0), IsAt(2, 0), IsAt(3, 0), IsAt(4, 0)));
  const auto ring =
      MathfUtils::GetSmoothPoints(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, 100);
  // The ring closes at the origin, so the first point gives the direction of leaving and the
  // negated last but one that of arriving. A dot product above 0.99 keeps the two within about 8
  // degrees.
  EXPECT_GT(glm::dot(Normalized(ring.front()), Normalized(-ring[ring.size() - 2])), 0.99f);
}

TEST_F(Utilities, RenamingKeepsToItsCountAndTheRestOfTheName) {
  using namespace RenameTool;
  // The flag ignores case, and the count of 2 spares the third match. A count of -1, as below,
  // replaces every match.
  EXPECT_EQ(SimpleNameWorker("Tree", true).Replace("Tree_TREE_tree_X", "Bush", 2), "Bush_Bush_tree_X");
  EXPECT_EQ(SimpleNameWorker("tree", true).Replace("Tree_TREE_tree", "Bush", -1), "Bush_Bush_Bush");
  EXPECT_EQ(SimpleNameWorker("tree", false).Replace("Tree_tree", "Bush", -1), "Tree_Bush");
  const RegExNameWorker numbered("tree(\\d)", true);
  EXPECT_EQ(numbered.Replace("Tree1 tree2 tree3", "$1Oak", 2), "1Oak 2Oak tree3");

  Open("- {name: Tree1, children: [{name: Rock}, {name: tree2, active: false}]}\n- {name: Tree3}");
  const SceneFindTool finder({engine::WholeRun(), [&](std::string_view name) { return numbered.IsWantedName(name); }});
  // The result runs depth first, parent before child, and includes the inactive tree2.
  EXPECT_THAT(finder.FilterObjects({}), ElementsAre(At("Tree1"), At("Tree1/tree2"), At("Tree3")));
  EXPECT_EQ(LineSpacerAttribute().lineHeight, 0);
  EXPECT_EQ(LineSpacerAttribute("Sounds").lineHeight, 18);
}

}  // namespace
