// A push button: a click or a submit while interactable raises onClick.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace brevant {

class Button : public ComponentOf<Button, Selectable>,
               public IPointerClickHandler,
               public ISubmitHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

 private:
  void Press();
};

}  // namespace brevant
