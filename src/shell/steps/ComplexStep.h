/*
 * Steps that contain steps: the base class fixes how the children are started and stopped, and
 * each subclass only chooses the transition that decides their order and when the group is done.
 */
#pragma once

#include "shell/steps/StepsTransition.h"

namespace yard {

/// A step made of steps.
class ComplexStep : public Step {
public:
    // Filled through the reflected field "Steps".
    Steps steps;

    static void Describe(TypeBuilder<ComplexStep>& type);

private:
    virtual BaseStepsTransition& Transition() = 0;
    // Final, like OnExit, so a subclass cannot break the pairing of Run and Stop.
    void OnEnter() final;
    // Also reached when the group is interrupted or fails, so its transition is stopped then too.
    void OnExit() final { Transition().Stop(); }
};

class SequentialStep final : public ComplexStep {
public:
    static void Describe(TypeBuilder<SequentialStep>& type);

private:
    BaseStepsTransition& Transition() override { return _transition; }
    SequentialStepsTransition _transition;
};

class ConcurrentStep final : public ComplexStep {
public:
    static void Describe(TypeBuilder<ConcurrentStep>& type);

private:
    BaseStepsTransition& Transition() override { return _transition; }
    ConcurrentStepsTransition _transition;
};

class ConcurrentAnyStep final : public ComplexStep {
public:
    static void Describe(TypeBuilder<ConcurrentAnyStep>& type);

private:
    BaseStepsTransition& Transition() override { return _transition; }
    ConcurrentAnyStepsTransition _transition;
};

namespace StepUtils {

/// Depth first, parents before their children.
std::vector<Step*> GetAllStepsRecursively(const Steps& steps);

} // namespace StepUtils

} // namespace yard
