#pragma once

#include "engine/core/Ref.h"
#include "shell/model/Player.h"

namespace yard {

/// The one owner of a part of the player model. Nothing may be called before it has been given its part.
template <class Part>
class BaseModelController {
public:
    void SetModel(Part& part) { _model = &part; }

protected:
    Part& Model() const { return Required(_model); }

private:
    Part* _model = nullptr;
};

} // namespace yard
