/*
 * Runs the repair shop's cars and the driver through small scenes written as text, and checks
 * where they stand, what their rigs show and which events they raise. OpenWith builds one layout
 * around the car type a test names and ties its order and leaving events to the diary, so the
 * entries stand in the order of the events. The car kit test plays the game's own scene instead,
 * with a robot moving a tool, and the driver's test writes its own object.
 */
#include <set>

#include "engine/particles/particles.h"
#include "game/carservice/car/driver.h"
#include "game/carservice/car/workshop_car.h"
#include "game/carservice/tools/panel.h"
#include "game/carservice/workshop/details_controller.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

class CarTest : public CarFixture {
 protected:
  /// Its start is 12 units from its parking place, and `speed` is 4.
  template <class T>
  void OpenWith(std::string_view more_fields = {}) {
    // The component takes its name from T, so one layout serves several car types. The extra
    // fields go inside its braces; when there are none a trailing comma is left, which YAML allows
    // there.
    Open(fmt::format(R"(
- {{name: Start, at: [12, -3]}}
- {{name: Parking}}
- {{name: Finish, at: [-8, 0]}}
- {{name: Smoke, template: common/effects/smoke, with: {{Particles: {{autoplay: false}}}}}}
- {{name: Hood, with: {{Sprite: , BoxCollider: , DetailsController: {{type: hood}}}}}}
- name: Car
  template: carservice/car/car
  with:
    {}: {{carTransform: ., carAnimation: ., start: /Start, parking: /Parking, finish: /Finish, speed: 4, {}}})",
                     engine::TypeName(typeid(T)), more_fields));
    // Looked up by the base type, which works for whichever T was placed. A test that needs T's
    // own members gets the component again by its full type.
    car = At("Car")->Get<CarBase>();
    rig = car->carAnimation;
    car->Order += Note("order ");
    car->CarLeft += Note("left ");
  }

  engine::Ref<CarBase> car;
  engine::Ref<engine::Rig> rig;
};

TEST_F(CarTest, ItDrivesInOrdersOnceAndLeavesOnASoundWheel) {
  OpenWith<TireService::Car>();
  EXPECT_THAT(At("Car")->XY(), IsAt(12, -3));
  car->GetCar();
  // 12 units at 4 a second take 3 s: no order yet at 2.9, and one by 3.1.
  app.Wait(2.9f);
  EXPECT_EQ(diary, "");
  app.Wait(0.2f);
  // Parking stands at (0, 0), so the car takes only its x from there and keeps the y of its start.
  EXPECT_THAT(At("Car")->XY(), IsAt(0, -3));
  EXPECT_EQ(rig->CurrentClip(), "Stopping");

  // Put on before leaving so that the last check can show that the trip away brings back the whole
  // wheel.
  car->SetAttachment(CarBase::kFrontWheel, CarBase::kBrokenWheel);
  car->MoveAway("Riding", {&owner, [&] { diary += fmt::format("at {} ", At("Car")->XY().x); }});
  app.Wait(3);
  // The callback runs while the car is still at the finish, x = -8, and before CarLeft. By the end
  // of the wait the car is back at its start.
  EXPECT_EQ(diary, "order at -8 left ");
  EXPECT_THAT(At("Car")->XY(), IsAt(12, -3));
  EXPECT_EQ(rig->Attachment(CarBase::kFrontWheel), CarBase::kFrontWheel);
}

TEST_F(CarTest, ParkingAndAnAbortedArrivalMakeNoOrder) {
  OpenWith<CarBase>();
  car->GetCar();
  app.Wait(1);
  // Breaks off the arrival one second in. If its ending were still pending, "order " would appear
  // during the 4 s wait.
  car->transformPositionCarStartPoint();
  car->MoveParking("Riding", Note("parked "));
  app.Wait(4);
  EXPECT_EQ(diary, "left parked ");
}

TEST_F(CarTest, ARandomCarIsAnyButPurple) {
  OpenWith<CarBase>();
  car->AssignRandomCar(true);
  EXPECT_EQ(rig->Skin(), "default");
  std::set<std::string> skins;
  // With even odds, the chance that 300 draws miss any of 16 skins is below one in ten million.
  for (int draw = 0; draw < 300; ++draw) {
    car->AssignRandomCar(false);
    skins.insert(rig->Skin());
  }
  EXPECT_EQ(skins.size(), 16u);
  EXPECT_FALSE(skins.contains("Car1Purple") || skins.contains("Car2Purple"));
}

TEST_F(CarTest, TheWorkshopCarComesPaintedAndSmokingWithItsHoodWhole) {
  OpenWith<Workshop::Car>("color: red, smoke: /Smoke, brokenDetails: [/Hood]");
  const auto customer = At("Car")->Get<Workshop::Car>();
  // An unknown colour changes nothing: the door keeps the red given in the scene.
  customer->SetColor("plaid");
  EXPECT_EQ(rig->SlotColor(CarBase::door), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(rig->SlotColor(CarBase::brokenDoor), engine::kWhite);

  customer->SetBrokenDetails({2});
  // 2 is the hood with the motor, 0 is the bottom and 7 matches no detail, so two are counted. The
  // 2 from the call before is not counted again.
  customer->SetBrokenDetails({2, 0, 7});
  EXPECT_EQ(customer->QuantityBrokenDetails(), 2);
  EXPECT_TRUE(customer->BrokenMotor() && customer->smoke->IsPlaying() && customer->brokenDetails[0]->broken);
  // A broken hood keeps its whole picture on this rig and shows through the smoke and its own
  // detail object, while the bottom swaps its whole picture for the broken one.
  EXPECT_EQ(rig->Attachment(CarBase::hood), CarBase::hood);
  EXPECT_EQ(rig->Attachment(CarBase::bottom), "");
  EXPECT_EQ(rig->Attachment(CarBase::brokenBottom), CarBase::brokenBottom);

  customer->GetCar();
  // Taken as units a second, 4 would bring the car in after 3 s, and the order would already be
  // noted here.
  app.Wait(3.9f);
  EXPECT_EQ(diary, "") << "its speed is the arrival's seconds";
  app.Wait(0.2f);
  EXPECT_EQ(diary, "order ");
  EXPECT_EQ(rig->CurrentClip(), "Idle");
}

TEST_F(CarTest, TheTwoRigCarStartsEachRepairWholeAndLendsItsBrokenParts) {
  // Both rigs of this car are the one on the Car object, so `rig` sees what is changed through
  // either.
  OpenWith<CarWorkshop>("bodyAnimation: ., smoke: /Smoke, brokenDetails: [/Hood]");
  const auto customer = At("Car")->Get<CarWorkshop>();
  customer->SetBrokenDetails({3});
  // The new set must first mend the roof that the set before it broke.
  customer->SetBrokenDetails({2});
  EXPECT_EQ(rig->Attachment(CarBase::roof), CarBase::roof);
  EXPECT_EQ(rig->Attachment(CarBase::brokenRoof), "");
  EXPECT_EQ(rig->Attachment(CarBase::brokenHood), CarBase::brokenHood);
  // Holding the hood takes its broken picture off the car until it is put back.
  customer->brokenDetails[0]->HoldItem(DetailType::hood);
  EXPECT_EQ(rig->Attachment(CarBase::brokenHood), "");
  customer->brokenDetails[0]->PutBackItem(DetailType::hood);
  EXPECT_EQ(rig->Attachment(CarBase::brokenHood), CarBase::brokenHood);
}

using CarKitTest = CarFixture;

TEST_F(CarKitTest, EachVisitBringsACarThatOrdersOnceAndTheNextDamageSetAcrossRestarts) {
  for (int visit = 0; visit < 3; ++visit) {
    app.Restart();
    app.Start("CarKit");
    // Nothing in this loop sets the number, so the game itself must move it on and keep it through
    // the restart: 0, 1, 2.
    EXPECT_EQ(GameSettings::GetNewTaskTireService(), visit);
    int orders = 0;
    const auto tray = At("Tool tray")->Get<Panel>();
    const auto serve = [&] {
      ++orders;
      tray->ShowPanel();
    };
    At("Car")->Get<CarBase>()->Order += {&owner, serve};
    robot.Until("the order", [&] { return orders > 0; });
    EXPECT_THAT(At("Car")->XY(), IsAt(0, -3.3f));

    // The tray has to come to rest first, because the slot's place is read next and serves as the
    // jack's home in the later checks.
    app.Wait(1.5f);
    const engine::Vec2 home = At("Tool tray/Slot")->XY();
    EXPECT_THAT(At("jack")->XY(), IsAt(home.x, home.y));
    robot.Press("jack");
    robot.MoveTo(play::InWorld{{6, -2}});
    EXPECT_THAT(At("jack")->XY(), IsAt(6, -2));
    robot.Release();
    app.Wait(1.5f);
    EXPECT_THAT(At("jack")->XY(), IsAt(home.x, home.y));
    // The play since the first order, over 3 s of it, has brought no second one.
    EXPECT_EQ(orders, 1);
  }
}

TEST_F(CarTest, TheDriverWalksAndHasEveryLookThatCodeAsksFor) {
  Open("- {name: Driver, with: {Rig: {file: carservice/car/driver}, Driver: {skeletonAnimationDriver: .}}}");
  const auto driver = At("Driver")->Get<Driver>();
  // No value is compared after these calls; they make the code ask the rig for its looks, with
  // enough draws to reach the random ones.
  for (int draw = 0; draw < 80; ++draw) driver->AssignRandomDriver();
  driver->SadDriverInCar();
  driver->HappyDriverInCar();
  driver->HandWaving();
  driver->DriverFinishedMoving += Note("event ");
  // 4 units to the left in 2 s put the driver at x = -2 after one second. On arrival the event is
  // raised before the callback runs.
  driver->MoveDriver(false, 2, {-4, 9, 0}, Note("callback"), "Walk");
  app.Wait(1);
  EXPECT_NEAR(At("Driver")->XY().x, -2, 0.05f);
  EXPECT_TRUE(At("Driver")->Get<engine::Rig>()->flip_x);
  app.Wait(1.1f);
  EXPECT_EQ(diary, "event callback");
}

}  // namespace
