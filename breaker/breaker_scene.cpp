/*
 * Builds the whole brick-breaker game: the board, its physics, the HUD, the buttons and the
 * controllers, joined by direct references. BuildBreakerGame first registers the templates to
 * spawn from and preloads the sounds, then makes the nodes under one board object. Small helpers
 * such as Node, Picture, Label and Collider make the parts, and the Build functions join them into
 * walls, effects, rocket and launcher. Creation order matters, because later siblings are drawn
 * over earlier ones; where another order is needed, a node is moved with SetSiblingIndex.
 */
#include "breaker/breaker_scene.h"

#include "breaker/ball.h"
#include "breaker/block.h"
#include "breaker/block_ball.h"
#include "breaker/block_group.h"
#include "breaker/breaker_effects.h"
#include "breaker/button_rocket.h"
#include "breaker/combo_effect.h"
#include "breaker/combo_effect_text.h"
#include "breaker/breaker_layout.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/ctr_pool.h"
#include "breaker/drag_rotation.h"
#include "breaker/guide_line.h"
#include "breaker/player.h"
#include "breaker/rocket_area.h"
#include "breaker/roket.h"
#include "breaker/set_trigger_pos.h"
#include "breaker/tilt_camera.h"
#include "breaker/volley_speed.h"
#include "core/contract/hosted_game.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world2d/world_line.h"
#include "platform/world2d/world_particles.h"
#include "platform/world2d/world_space.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>

#include <array>

namespace quillet {
namespace {

using namespace breaker;

// Every effect the mode plays, with each variant of the random ones (the bursts' and the camera
// flashes'), made as the mode is built: no hit or burst of a volley builds a clip.
void PreloadSounds() {
    // The size is written by hand: a fourteenth name would not compile, while removing one without
    // lowering the 13 leaves an empty name at the end.
    static constexpr std::array<std::string_view, 13> effects = {
        SoundList::sound_play_sfx_ball,           SoundList::sound_play_sfx_ball_comback,
        SoundList::sound_play_common_sfx_ballcollect, SoundList::sound_play_sfx_addball,
        SoundList::sound_play_sfx_block_down,     SoundList::sound_play_sfx_revival,
        SoundList::sound_play_sfx_lucky,          SoundList::sound_play_sfx_allclearbonus0,
        SoundList::sound_play_sfx_allclearbonus1, SoundList::sound_play_sfx_allclearbonus2,
        SoundList::sound_rocket_sfx_cool,         SoundList::sound_rocket_sfx_ready,
        SoundList::sound_rocket_sfx_launch,
    };
    SoundManager::PreloadEffects(effects);
    SoundManager::PreloadEffects(SoundList::sound_play_sfx_block_destory_variants());
    SoundManager::PreloadEffects(SoundList::sound_gameover_sfx_cameraflash_variants());
}

constexpr Color FieldColor{0.09f, 0.08f, 0.16f, 1};
constexpr Color Ink{0.93f, 0.92f, 0.98f, 1};
constexpr Color Muted{0.62f, 0.6f, 0.74f, 1};
constexpr Color HudPlate{0.15f, 0.14f, 0.27f, 1};
constexpr Color PointsInk{0.08f, 0.06f, 0.16f, 1};  // a block's points, on every step of the ramp

// Position and size are in world units, the position relative to the parent. The default zero size
// suits nodes that only group others, such as Walls or Hud.
GameObject* Node(const char* name, GameObject* parent, Vector2 at = {}, Vector2 size = {0, 0}) {
    GameObject* object = CreateObject(name, parent);
    WorldSpace::SetLocalPosition(*object, at);
    WorldSpace::SetSize(*object, size);
    return object;
}

Image* Picture(const char* name, GameObject* parent, const char* sprite, Vector2 at, Vector2 size, Color color) {
    GameObject* object = Node(name, parent, at, size);
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    // Pictures let presses through to whatever lies beneath. Parts that must take presses either
    // add their own Image, as the buttons do, or switch this on again, as the field does.
    image->raycastTarget = false;
    return image;
}

Text* Label(const char* name, GameObject* parent, std::string text, Vector2 at, Vector2 size, int fontSize, Color color,
            bool bold = false) {
    GameObject* object = Node(name, parent, at, size);
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// A HUD number: a long one (a score in the billions) shrinks, down to the mode's smallest text, to
// stay on one line inside its box.
Text* HudNumber(const char* name, GameObject* parent, std::string text, Vector2 at, Vector2 size, Color color) {
    constexpr int FontSize = 60;
    Text* label = Label(name, parent, std::move(text), at, size, FontSize, color, true);
    // The nominal size is also the best-fit maximum, so a short number is not blown up to fill its
    // box.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = FontSize;
    label->resizeTextMinSize = SmallestFontSize;
    return label;
}

Rigidbody2D* Collider(GameObject* object, BodyDef body, ColliderDef collider) {
    auto* rigidbody = object->AddComponent<Rigidbody2D>();
    rigidbody->body = std::move(body);
    rigidbody->collider = collider;
    return rigidbody;
}

BodyDef Named(std::string name, std::string tag, BodyType type = BodyType::Static) {
    BodyDef def;
    def.type = type;
    // Zero gravity for the dynamic bodies too: balls and the rocket must fly in straight lines,
    // and the aim line would not match a curved path.
    def.gravityScale = 0;
    def.name = std::move(name);
    def.tag = std::move(tag);
    return def;
}

ColliderDef BoxOn(const char* layer, Vector2 size, LayerMask mask, bool sensor = false) {
    ColliderDef c;
    c.shape = ShapeType::Box;
    c.size = size;
    c.layer = PhysicsLayers::NameToLayer(layer);
    c.mask = mask;
    c.isSensor = sensor;
    // Without friction a glancing ball keeps its speed along the surface, so it leaves at the
    // mirrored angle.
    c.friction = 0;
    return c;
}

// The Ball layer is not in its own mask, so the balls of one volley pass through each other. The
// ray trigger layers are left out too, since those boxes serve the aim line alone.
LayerMask BallMask() { return PhysicsLayers::GetMask({"Wall", "Block", "Pickup", "InTrigger"}); }
LayerMask BallOnly() { return PhysicsLayers::GetMask({"Ball"}); }

// Registers one factory for each kind of pooled object, under the key it is spawned by. A factory
// only builds the object and its links; what differs from use to use, such as a block's health, is
// set after the spawn through SetData or Restore.
void RegisterTemplates(const std::vector<std::string>& skins) {
    Resources::Register(std::string(CtrPool::BlockGroupTemplate), [](GameObject* parent) {
        GameObject* row = Node("BlockGroup", parent);
        row->AddComponent<BlockGroup>();
        return row;
    });
    Resources::Register(std::string(CtrPool::BlockTemplate), [](GameObject* parent) {
        GameObject* object = Node("Block", parent, {}, BlockSize);
        auto* block = object->AddComponent<Block>();
        // The shadow is created before the picture so that it lies beneath it, shifted right and
        // down by a few hundredths of a unit.
        block->shadow = Picture("Shadow", object, "breaker_block_shadow", {0.04f, -0.05f}, BlockSize, Color::White());
        Image* picture = Picture("Picture", object, "breaker_block", {}, BlockSize, Color::White());
        block->mySprite = picture;
        // The points hang under the picture, not the block itself, so whatever moves or scales the
        // picture carries them along.
        Text* points = Label("Points", &picture->gameObject(), "1", {}, BlockSize, 46, PointsInk, true);
        points->followsTextSize = false;  // part of the block's picture
        block->textHealht = points;
        Rigidbody2D* body = Collider(object, Named("Block", "Block"), BoxOn("Block", BlockSize, BallOnly()));
        body->contactHandler = block;
        return object;
    });
    Resources::Register(std::string(CtrPool::BlockBallTemplate), [](GameObject* parent) {
        GameObject* object = Node("BlockAddBall", parent, {}, {0.5f, 0.5f});
        auto* pickup = object->AddComponent<BlockBall>();
        pickup->isBall = true;
        pickup->mySprite = Picture("Picture", object, "breaker_pickup", {}, {0.5f, 0.5f}, Color::White());
        ColliderDef c;
        // Half of the 0.5 picture, so the touch area matches what the player sees.
        c.radius = 0.25f;
        // A sensor reports the touch without a bounce: the ball collects the pickup and flies on.
        c.isSensor = true;
        c.layer = PhysicsLayers::NameToLayer("Pickup");
        c.mask = BallOnly();
        Rigidbody2D* body = Collider(object, Named("AddBall", "AddBall"), c);
        body->contactHandler = pickup;
        return object;
    });
    Resources::Register(std::string(CtrPool::ComboEffectTemplate), [](GameObject* parent) {
        GameObject* object = Node("ComboEffect", parent, {}, {1.4f, 0.7f});
        auto* effect = object->AddComponent<ComboEffect>();
        // The same number is drawn twice: the orange copy is made first and sits 0.03 right and
        // down, so it shows as an edge behind the pale yellow one.
        effect->imageCombo_overay = Label("Overlay", object, "1", {0.03f, -0.03f}, {1.4f, 0.7f}, 64, {1, 0.55f, 0.2f}, true);
        effect->imageCombo = Label("Combo", object, "1", {}, {1.4f, 0.7f}, 64, {1, 0.95f, 0.6f}, true);
        return object;
    });
    Resources::Register(std::string(CtrPool::RoketTemplate), [](GameObject* parent) {
        GameObject* object = Node("Roket", parent, {}, {Roket::Size, Roket::Size});
        Picture("Picture", object, "breaker_rocket", {}, {Roket::Size, Roket::Size}, Color::White());
        auto* rocket = object->AddComponent<Roket>();
        ColliderDef c;
        c.radius = 0.25f;
        c.isSensor = true;
        // With radius 0.25 the area is about 0.196 and the density about 5.09, which multiply to
        // 1. The formula follows the radius, so a new radius leaves the rocket's speed alone.
        c.density = 1 / (3.14159265f * c.radius * c.radius);  // a mass of 1: the impulse is its speed
        // On the Ball layer because the blocks' mask names only that layer. The rocket's own mask
        // names only Block, so walls and pickups do not affect it.
        c.layer = PhysicsLayers::NameToLayer("Ball");
        c.mask = PhysicsLayers::GetMask({"Block"});
        Rigidbody2D* body = Collider(object, Named("Roket", std::string(Roket::Tag), BodyType::Dynamic), c);
        body->contactHandler = rocket;
        rocket->rb = body;
        return object;
    });
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // A copy, captured by value: the factory stays registered after this call, when the
        // caller's list of skins may be gone.
        const std::string art = skins[i];
        Resources::Register(fmt::format("Breaker/Ball/{}", i), [art](GameObject* parent) {
            GameObject* object = Node("Ball", parent, {}, {BallRadius * 2, BallRadius * 2});
            auto* ball = object->AddComponent<Ball>();
            ball->spriteBall = Picture("Picture", object, art.c_str(), {}, {BallRadius * 2, BallRadius * 2}, Color::White());
            ColliderDef c;
            c.radius = BallRadius;
            c.restitution = 1;
            c.friction = 0;
            c.layer = PhysicsLayers::NameToLayer("Ball");
            c.mask = BallMask();
            Rigidbody2D* body = Collider(object, Named("Ball", "Ball", BodyType::Dynamic), c);
            ball->rb = body;
            body->contactHandler = ball;
            return object;
        });
    }
}

void BuildWalls(GameObject* root) {
    GameObject* walls = Node("Walls", root);
    const float height = CeilingY - FloorY;
    const float midY = (CeilingY + FloorY) / 2;
    const float half = FieldWidth / 2;
    const LayerMask balls = BallOnly();
    struct Wall {
        const char* name;
        Vector2 at, size;
    };
    // Thick walls: a ball of this speed moves a sixth of a unit a step, far less than any of them.
    for (const Wall& w : {Wall{"Wall L", {-half - 0.5f, midY}, {1, height + 4}},
                          Wall{"Wall R", {half + 0.5f, midY}, {1, height + 4}},
                          Wall{"Wall T", {0, CeilingY + 0.5f}, {FieldWidth + 2, 1}},
                          Wall{"Wall B", {0, FloorY - 2.5f}, {FieldWidth + 2, 1}}}) {
        // The side walls run 2 units past ceiling and floor, so the corners have no gap. Side and
        // top walls have their inner face on the field's edge: Wall L is centred at -4 and 1 wide,
        // so its face is at -3.5. Wall B differs: its top is 2 units below the floor line, under
        // the floor trigger.
        GameObject* wall = Node(w.name, walls, w.at);
        Collider(wall, Named(w.name, "Wall"), BoxOn("Wall", w.size, balls));
    }

    // The ray triggers (no contacts: only the aim line's rays see them), pulled in by a ball radius.
    struct Trigger {
        const char* name;
        const char* layer;
        SetTriggerPos::TriggerType type;
        Vector2 at, size;
    };
    for (const Trigger& t :
         {Trigger{"TriggerReal L", "RayTriggerL", SetTriggerPos::TriggerType::Left, {-half - 0.05f, midY}, {0.1f, height}},
          Trigger{"TriggerReal R", "RayTriggerR", SetTriggerPos::TriggerType::Right, {half + 0.05f, midY}, {0.1f, height}},
          Trigger{"TriggerReal T", "RayTriggerT", SetTriggerPos::TriggerType::Top, {0, CeilingY + 0.05f},
                  {FieldWidth, 0.1f}}}) {
        // Each of these boxes has a layer of its own, so a ray can tell the sides apart.
        GameObject* trigger = Node(t.name, walls, t.at);
        auto* pull = trigger->AddComponent<SetTriggerPos>();
        pull->triggerType = t.type;
        // The aim line follows the ball's centre, which turns one radius before the wall: with
        // 0.12 that is x -3.38 at the left side, not -3.5.
        pull->ballRadius = BallRadius;
        Collider(trigger, Named(t.name, "Wall"), BoxOn(t.layer, t.size, 0, true));
    }
    // The floor trigger: thick, so no ball slips through it between two steps.
    GameObject* floor = Node("TriggerBot", walls, {0, FloorY - 1});
    auto* pull = floor->AddComponent<SetTriggerPos>();
    pull->triggerType = SetTriggerPos::TriggerType::Bot;
    pull->ballRadius = BallRadius;
    Collider(floor, Named("TriggerBot", std::string(Ball::FloorTag)), BoxOn("InTrigger", {FieldWidth + 2, 2}, balls, true));
}

WorldParticles* Particles(const char* name, GameObject* parent, Color color, float speed, float size, int most) {
    auto* particles = Node(name, parent)->AddComponent<WorldParticles>();
    particles->sprite = "breaker_dot";
    particles->color = color;
    particles->speed = speed;
    particles->size = size;
    particles->maxParticles = most;
    return particles;
}

void BuildEffects(GameObject* root) {
    auto* effects = root->AddComponent<BreakerEffects>();
    // The last number is the size of the set: 48 dots cover 16 hits of 3, 72 cover five bursts of
    // 14, and 30 cover three pickups of 10.
    effects->fxHit = Particles("FxHit", root, Ink.WithAlpha(0.8f), 1.6f, 0.06f, 48);
    effects->fxBoom = Particles("FxBoom", root, {1, 0.8f, 0.4f, 1}, 3.2f, 0.1f, 72);
    effects->fxGet = Particles("FxBallGet", root, {0.49f, 0.95f, 0.77f, 1}, 2.2f, 0.08f, 30);
    root->AddComponent<TiltCamera>();

    // The bonus displays above the field's middle.
    GameObject* display = Node("ComboEffectText", root, {0, 0.6f});
    auto* text = display->AddComponent<ComboEffectText>();
    // Title, skin and bonus share this parent, so animating AllClear moves all three together;
    // Lucky has its own node for the same reason.
    GameObject* allClear = Node("AllClear", display);
    Label("Title", allClear, tr("ALL CLEAR"), {0, 0.45f}, {5, 0.8f}, 96, {0.49f, 0.95f, 0.77f}, true);
    text->animAllClearSkin = Label("Skin", allClear, "", {2.2f, 0.85f}, {1.2f, 0.6f}, 72, {0.98f, 0.8f, 0.3f}, true);
    GameObject* box = Node("BonusBox", allClear, {0, -0.35f}, {3, 0.7f});
    text->textAllClear = Label("Bonus", box, "+100", {}, {3, 0.7f}, 80, Ink, true);
    text->animAllClear = allClear;
    GameObject* lucky = Node("Lucky", display);
    text->imageLucky = &Label("Picture", lucky, tr("LUCKY!"), {0, -1.3f}, {4, 0.9f}, 104, {0.98f, 0.8f, 0.3f}, true)->gameObject();
    text->animLucky = lucky;
    text->fxShot = Particles("FxShot", display, {1, 0.95f, 0.7f, 1}, 4, 0.12f, 24);
}

void BuildRocket(GameObject* root) {
    // This is x -3.05, y -4.763: under the floor line at the left, mirrored by the return-ball
    // button at the right. RocketClose reuses the spot.
    const Vector2 at{-FieldWidth / 2 + 0.45f, FloorY - 0.55f};
    GameObject* object = Node("RocketButton", root, at, {0.8f, 0.8f});
    // Added directly and not through Picture, which would turn off the presses that the Button on
    // this object needs.
    auto* back = object->AddComponent<Image>();
    back->sprite = "breaker_dot";
    back->color = {0.22f, 0.2f, 0.36f, 1};
    Image* meter = Picture("Meter", object, "breaker_dot", {}, {0.8f, 0.8f}, {1, 0.42f, 0.42f, 0.85f});
    meter->fillMethod = Image::FillMethod::Vertical;
    // Slightly larger than the meter, 0.92 against 0.8, so it reaches 0.06 past it on every side.
    Picture("Ready", &meter->gameObject(), "breaker_dot", {}, {0.92f, 0.92f}, {1, 0.85f, 0.4f, 0.5f});
    auto* button = object->AddComponent<ButtonRocket>();
    button->rocketFiilAmount = meter;
    button->imageRocket = Picture("Icon", object, "breaker_rocket", {}, {0.6f, 0.6f}, Color::White());
    button->fxRocketOn = Particles("FxRocketOn", root, {1, 0.85f, 0.4f, 1}, 2, 0.08f, 16);
    button->rocketButton = object->AddComponent<Button>();

    // The target choice: a column of the field per target, each a button.
    const float height = CeilingY - FloorY;
    GameObject* area = Node("RocketArea", root, {0, (CeilingY + FloorY) / 2}, {FieldWidth, height});
    auto* targets = area->AddComponent<RocketArea>();
    Image* backImage = Picture("Back", area, "", {}, {FieldWidth, height}, {0.3f, 0.16f, 0.24f, 1});
    targets->backImage = backImage;
    for (int column = 0; column < Columns; ++column) {
        const float x = ColumnX(column);
        GameObject* target = Node("Target", area, {x, 0}, {ColumnPitch * 0.96f, height});
        auto* hit = target->AddComponent<Image>();
        // Fully transparent yet still a press target, so the whole height of the column reacts
        // although only the arrow is seen.
        hit->color = Color::White().WithAlpha(0.0f);
        // targetButtons, arrow and rokectShotPos are filled once per column in the same order:
        // index 3 is the middle column, x 0, in all three.
        button->targetButtons.emplace_back(target->AddComponent<Button>());
        Image* arrow = Picture("Arrow", target, "breaker_arrow", {0, -height / 2 + 0.9f}, {0.6f, 0.6f}, Color::White());
        arrow->color.a = RocketArea::ArrowDim;
        targets->arrow.emplace_back(arrow);
        // The rocket starts its launch drop below this: on the floor line, inside the field.
        button->rokectShotPos.push_back({x, FloorY + ButtonRocket::LaunchDrop});
    }
    button->rocketArea = area;
    area->SetActive(false);  // shown by the rocket button
    // Lies on the same spot as the rocket button and is made later, so it covers that button while
    // shown.
    GameObject* close = Node("RocketClose", root, at, {0.8f, 0.8f});
    auto* closeImage = close->AddComponent<Image>();
    closeImage->sprite = "breaker_dot";
    closeImage->color = {0.35f, 0.33f, 0.55f, 1};
    Label("X", close, "X", {}, {0.8f, 0.8f}, 56, Ink, true);
    button->closeButton = close->AddComponent<Button>();
    button->buttonClose = close;
    close->SetActive(false);
}

GuideLine* BuildLauncher(GameObject* root, Player& player) {
    GameObject* aim = Node("GuideLine", root, {0, LauncherY});
    auto* guide = aim->AddComponent<GuideLine>();
    // The drawn parts sit under their own node, so hiding them leaves the GuideLine object itself
    // active.
    GameObject* visible = Node("Visible", aim);
    for (int leg = 0; leg < 2; ++leg) {
        GameObject* object = Node(leg == 0 ? "Leg1" : "Leg2", visible);
        auto* line = object->AddComponent<WorldLine>();
        line->dotSprite = "breaker_dot";
        line->color = Ink;
        (leg == 0 ? guide->lr1 : guide->lr2) = line;
    }
    guide->dot = &Picture("BounceDot", visible, "breaker_dot", {}, {0.2f, 0.2f}, Ink)->gameObject();
    visible->SetActive(false);
    player.guideLine = guide;
    return guide;
}

}  // namespace

// The table is built on the first call and shared from then on, so the blocks on the field and the
// hint picture use the same twelve colours.
const std::vector<Color>& BlockRamp() {
    // Weakest first, cool to warm; each step also lighter than the one before, so steps stay apart
    // for players who cannot tell the hues apart, and all light enough for the dark points.
    static const std::vector<Color> ramp = {
        {0.161f, 0.600f, 0.729f}, {0.325f, 0.600f, 0.890f}, {0.541f, 0.580f, 1.000f}, {0.694f, 0.600f, 0.898f},
        {0.882f, 0.549f, 1.000f}, {1.000f, 0.565f, 0.863f}, {0.996f, 0.647f, 0.757f}, {1.000f, 0.718f, 0.616f},
        {1.000f, 0.780f, 0.529f}, {1.000f, 0.835f, 0.400f}, {0.902f, 0.910f, 0.525f}, {1.000f, 0.937f, 0.122f},
    };
    return ramp;
}

Color BlockPointsColor() { return PointsInk; }

HudColors BreakerHudColors() { return {HudPlate, Ink}; }

// Builds the game under `parent` and returns its controller. The order of steps counts: templates
// come before anything can spawn them, the rows node before the nodes placed by its sibling index,
// the player before the speed control that points at it, and CtrGame last, when its board is
// complete.
CtrGame* BuildBreakerGame(GameObject* parent, const BreakerSceneDef& def) {
    RegisterTemplates(def.ballSkinArt);
    PreloadSounds();

    // The game's object, named after it and stretched over its host; its board is what the play camera
    // frames, drawn in world units.
    GameObject* gameObject = CreateObject(std::string(BreakerNames::Game), parent);
    gameObject->transform().StretchToParent();
    GameObject* root = CreateObject(BreakerNames::Board, gameObject);
    // At 150 board units to a world unit this is 7.2 by 12.8 world units, so the 7-wide field
    // keeps a margin of 0.1 at each side.
    root->transform().sizeDelta = {1080, 1920};
    auto* space = root->AddComponent<WorldSpace>();
    root->AddComponent<PhysicsScene>();

    // The field, which also takes the presses that aim.
    const float fieldHeight = CeilingY - FloorY;
    Image* field = Picture("Field", root, "breaker_field", {0, (CeilingY + FloorY) / 2}, {FieldWidth, fieldHeight}, FieldColor);
    field->raycastTarget = true;
    // Larger than the playing area, 7.2 by 11.723, so a press that starts over the HUD or below
    // the floor line still reaches DragRotation. The buttons are made later, lie above the field
    // and take their own presses.
    WorldSpace::SetSize(field->gameObject(), {FieldWidth + 0.2f, fieldHeight + 3.2f});
    auto* drag = field->gameObject().AddComponent<DragRotation>();
    drag->worldSpace = space;
    Picture("FloorLine", root, "", {0, FloorY}, {FieldWidth, 0.03f}, Muted.WithAlpha(0.6f));

    BuildWalls(root);
    // Parent of the block rows. Its sibling index also marks the place beneath which the aim line
    // and the rocket's target area are moved.
    GameObject* rows = Node("Rows", root);

    GameObject* controllers = Node("Game", root);
    controllers->AddComponent<CtrPool>();
    auto* blocks = controllers->AddComponent<CtrBlock>();
    blocks->rowsRoot = rows;
    blocks->blockColors = BlockRamp();

    GameObject* launcher = Node("Launcher", root);
    auto* player = launcher->AddComponent<Player>();
    // These keys must match the ones RegisterTemplates made: skin i of the list is spawned as
    // Breaker/Ball/i.
    for (std::size_t i = 0; i < def.ballSkinArt.size(); ++i) player->balls.push_back(fmt::format("Breaker/Ball/{}", i));
    // The aim line lies under the rows: the blocks' points stay readable where it crosses them.
    BuildLauncher(root, *player)->gameObject().SetSiblingIndex(rows->GetSiblingIndex());
    // With no skins given the launcher falls back to a plain dot, since front() on an empty list
    // is undefined.
    const std::string firstSkin = def.ballSkinArt.empty() ? "breaker_dot" : def.ballSkinArt.front();
    Image* center = Picture("Center", root, firstSkin.c_str(), {0, LauncherY}, {BallRadius * 2, BallRadius * 2}, Color::White());
    player->center = &center->gameObject();
    player->textBallCount = Label("BallCount", root, "x1", {0, FloorY - 0.3f}, {1.6f, 0.4f}, 40, Ink, true);
    Text* added = Label("GetBallCount", root, "", {0, LauncherY}, {1.6f, 0.45f}, 46, {0.49f, 0.95f, 0.77f}, true);
    // Starts fully transparent but active, so showing the text takes no more than raising its
    // alpha.
    added->color.a = 0;
    player->textGetBallCount = added;
    auto* fxGet = Node("FxGet", root)->AddComponent<WorldParticles>();
    fxGet->sprite = "breaker_dot";
    fxGet->color = {0.49f, 0.95f, 0.77f, 1};
    player->fxGet = fxGet;

    // The mode's HUD above the field.
    GameObject* hud = Node("Hud", root, {0, CeilingY + 0.75f});
    Label("TurnCaption", hud, tr("TURN"), {-2.4f, 0.28f}, {2, 0.3f}, SmallestFontSize, Muted);
    HudNumber("Turn", hud, "1", {-2.4f, -0.12f}, {2, 0.55f}, Ink);
    Label("ScoreCaption", hud, tr("SCORE"), {0, 0.28f}, {2.6f, 0.3f}, SmallestFontSize, Muted);
    HudNumber("Value", Node("Score", hud, {0, -0.12f}), "0", {}, {2.6f, 0.55f}, Ink);
    Label("BestCaption", hud, tr("BEST"), {2.4f, 0.28f}, {2, 0.3f}, SmallestFontSize, Muted);
    HudNumber("Best", hud, Utility::ChangeThousandsSeparator(def.best), {2.4f, -0.12f}, {2, 0.55f}, {0.98f, 0.8f, 0.3f});

    // The return-ball button, beside the floor; the play scene's controller shows and hides it.
    GameObject* recall = Node(BreakerNames::ReturnBall, root, {FieldWidth / 2 - 0.45f, FloorY - 0.55f}, {0.8f, 0.8f});
    auto* recallImage = recall->AddComponent<Image>();
    recallImage->sprite = "breaker_dot";
    recallImage->color = {0.35f, 0.33f, 0.55f, 1};
    Picture("Icon", recall, "breaker_recall", {}, {0.55f, 0.55f}, Color::White());
    player->returnButton = recall->AddComponent<Button>();
    recall->SetActive(false);

    // The fast-forward badge, under the floor between the rocket and the return-ball buttons.
    auto* speed = controllers->AddComponent<VolleySpeed>();
    // Player and drag area exist by now and can be linked; the link to the game has to wait until
    // CtrGame is added at the end.
    speed->player = player;
    drag->volleySpeed = speed;
    GameObject* badge = Node("SpeedBadge", root, {0, FloorY - 0.6f}, {1.5f, 0.5f});
    auto* plate = badge->AddComponent<Image>();
    plate->sprite = "breaker_block";
    plate->color = {0.98f, 0.8f, 0.3f, 1};
    // The badge only informs, so a press on it goes on to the field beneath.
    plate->raycastTarget = false;
    speed->badge = badge;
    speed->badgeText = Label("Text", badge, "", {}, {1.5f, 0.5f}, 34, FieldColor, true);
    badge->SetActive(false);

    BuildEffects(root);
    BuildRocket(root);
    // The target choice lies under the rows: the blocks stay readable over its wash, and presses
    // on them (their pictures take none) reach the column beneath.
    if (GameObject* area = root->Find("RocketArea")) area->SetSiblingIndex(rows->GetSiblingIndex());

    auto* game = gameObject->AddComponent<CtrGame>();
    game->board = root;
    speed->game = game;
    return game;
}

}  // namespace quillet
