// The container stack and the focus changes of a container.
#include "ui/widgets/ui_container.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

std::vector<UIContainer*>& Stack() {
  static std::vector<UIContainer*> stack;
  return stack;
}

void ReleaseBlockOnGain() {
  if (HalvorInputModule::inst) HalvorInputModule::inst->ReleaseTransitions();
}

}  // namespace

const std::vector<UIContainer*>& UIContainer::containerStack() { return Stack(); }

UIContainer* UIContainer::currentContainer() { return Stack().empty() ? nullptr : Stack().back(); }

void UIContainer::LogInput(const std::string& line) {
  if (HalvorInputModule::inst && HalvorInputModule::inst->inputLogging) Log::Info(line);
}

void UIContainer::SetContainer(UIContainer* container) {
  LogInput("Set container");
  auto& stack = Stack();
  if (UIContainer* top = currentContainer()) top->OnSelectStateChanged(false);
  if (container && std::find(stack.begin(), stack.end(), container) != stack.end()) {
    while (!stack.empty() && stack.back() != container) {
      UIContainer* top = stack.back();
      top->OnSelectStateChanged(false);
      // The loss notice may itself change the stack; pop this one only if it is still on top.
      if (!stack.empty() && stack.back() == top) stack.pop_back();
    }
  } else if (container) {
    stack.push_back(container);
  }
  if (UIContainer* top = currentContainer()) top->OnSelectStateChanged(true);
}

void UIContainer::ClearContainerStack() {
  std::vector<UIContainer*> all = Stack();
  for (UIContainer* c : all) c->OnSelectStateChanged(false);
  Stack().clear();
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(nullptr);
}

void UIContainer::ForceGoBack() {
  auto& stack = Stack();
  if (stack.size() < 2) {
    ClearContainerStack();
    return;
  }
  SetContainer(stack[stack.size() - 2]);
}

void UIContainer::FocusOnThis() {
  if (currentContainer() != this) SetContainer(this);
}

void UIContainer::OnSelectStateChanged(bool state) {
  selected = state;
  if (state && !currentKey) currentKey = defaultKey;
  if (currentKey) currentKey->OnSelectStateChanged(state);
  if (state) {
    onGainedFocus.Invoke();
    OnGainedFocus();
    ReleaseBlockOnGain();
  } else {
    onLostFocus.Invoke();
    OnLostFocus();
  }
  if (root) root->SetActive(state);
  if (Stack().empty()) ReleaseBlockOnGain();
}

void UIContainer::ProcessDirection(MoveDirection md) {
  if (!currentKey) return;
  UIKey* next = currentKey->GetNavigation(md);
  if (next && next != currentKey) SetSelected(next);
}

void UIContainer::SetSelected(UIKey* key) {
  if (currentKey) currentKey->OnSelectStateChanged(false);
  currentKey = key;
  if (currentKey) currentKey->OnSelectStateChanged(true);
}

void UIContainer::SubmitInput() {
  if (currentKey) currentKey->OnSubmit();
}

void UIContainer::CancelInput() {
  onCancel.Invoke();
  if (goBackOnCancel) ForceGoBack();
}

void UIContainer::OnDestroy() {
  // A container that goes with its scene leaves the stack without notices.
  std::erase(Stack(), this);
}

void UIContainer::RemapReferences(const CloneMap& map) {
  map.Remap(defaultKey);
  map.Remap(currentKey);
  map.Remap(root);
}

}  // namespace brevant
