#pragma once
// A text that shows one number of the puzzle progress record, grouped ("1,500"), rewritten on every
// progress update. CoinsCounter and StarsCounter pick the number.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace quillet {

class Text;
class UserProgress;

class ProgressCounter : public Component {
public:
    Ref<Text> label;  // the text of its own object, found when it starts

protected:
    virtual int Read(const UserProgress& progress) const = 0;
    void Start() override;

private:
    void Write();
    Connection progressUpdate;
};

class CoinsCounter : public ProgressCounter {
protected:
    int Read(const UserProgress& progress) const override;
};

class StarsCounter : public ProgressCounter {
protected:
    int Read(const UserProgress& progress) const override;
};

}  // namespace quillet
