#pragma once

#include <concepts>

#include "engine/core/Ref.h"
#include "shell/model/Player.h"

namespace yard {

/// Marks the owners of the player model's parts.
class IModelController {
public:
    virtual ~IModelController() = default;
};

/// The one owner of a part of the player model. Nothing may be called before it has been given its part.
template <std::derived_from<IModel> Part>
class BaseModelController : public IModelController {
public:
    void SetModel(Part& part) { _model = &part; }

protected:
    Part& Model() const { return Required(_model); }

private:
    Part* _model = nullptr;
};

} // namespace yard
