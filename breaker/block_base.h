#pragma once
// An item of a row: a numbered block or the row's add-ball pickup. It is pooled, placed in a row
// with SetData(points), and leaves the row through Destory (back to its pool).
//
// Seams for the block effects built on top of this mode:
//   - InDamage(damage, contact) is called once for every ball that starts touching the item (never
//     inside the physics step). Points, hit effects and bursts belong there; here it only forwards
//     to HitFx.
//   - Destory() is the single way out of the field (a burst, a collected pickup, a row at the last
//     slot, a continue); an override adds the burst effect and counts the session's broken blocks.
//   - Reset() and HitFx() do nothing here.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody2d.h"

namespace quillet {

class BlockGroup;
class Image;
class Text;

class BlockBase : public Component, public ContactHandler2D {
public:
    Ref<BlockGroup> blockGroup;
    Ref<Image> mySprite;
    Ref<Text> textHealht;  // may be absent (the pickup)
    bool isBall = false;   // set in the pickup's template
    int blockHealth = 0;
    bool isDestory = false;

    virtual void SetData(int health);
    virtual void InDamage(int damage, const ContactEvent& contact);
    // Out of its row and back to its pool; nothing when already on its way.
    virtual void Destory();
    virtual void Reset() {}
    virtual void HitFx() {}

    void OnCollisionEnter2D(Rigidbody2D& other, const ContactEvent& contact) override;

protected:
    // Takes the item out of its row's list (the row stays).
    void LeaveRow();
};

}  // namespace quillet
