#pragma once

#include "interaction/tools/MoveToolBase.h"

namespace yard {

/// The move tool of mouse and keyboard: keys turn the held object and use the selection.
class MoveTool final : public MoveToolBase {
public:
    static void Describe(TypeBuilder<MoveTool>& type);

    ToolType Type() const override { return ToolType::MoveTool; }

private:
    DirectMove ReadDirectMove(bool justSnapped) override;
    void Rotate() override;
    void HandleActivation() override;
};

} // namespace yard
