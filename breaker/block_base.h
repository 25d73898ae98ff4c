#pragma once
// An item of a row: a numbered block or the row's add-ball pickup. It is pooled, placed in a row
// with SetData(points), and leaves the row through Destory (a burst) or Remove (carried off).
//
//   - InDamage(damage) runs once for every ball that starts touching the item, from the contact
//     queue after the physics step: the hit effect, the points off, and at 0 the burst with the
//     turn's combo, its combo effect and the all-clear check.
//   - Destory() is a burst: the burst effect and one more broken block for the session (a block hit
//     to 0 or by the rocket). Remove() takes an item off the field without either (a row at the last
//     slot, a continue's rows).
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
    int column = 0;  // of the field, 0 at the left

    virtual void SetData(int health);
    virtual void InDamage(int damage);
    // A burst: out of its row and back to its pool; nothing when already on its way.
    virtual void Destory();
    // Off the field without a burst and without counting.
    void Remove();
    virtual void Reset() {}
    virtual void HitFx() {}

    void OnCollisionEnter2D(Rigidbody2D& other, const ContactEvent& contact) override;

protected:
    // Takes the item out of its row's list (the row stays).
    void LeaveRow();

private:
    void Burst();
    void BackToPool();
};

}  // namespace quillet
