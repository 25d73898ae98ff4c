#pragma once
// Opens `url` in the system's web browser when the button of its own object is clicked.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

#include <string>

namespace quillet {

class OpenUrlButton : public Component {
public:
    std::string url;  // a setting

protected:
    void Start() override;

private:
    Connection click;
};

}  // namespace quillet
