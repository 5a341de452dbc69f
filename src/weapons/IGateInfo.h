#pragma once

class Gate;

// A view of a gate (its label, its colour) that the gate refreshes whenever its value changes.
class IGateInfo {
public:
    virtual ~IGateInfo() = default;
    virtual void Refresh(Gate& gate) = 0;
};
