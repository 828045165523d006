/*
 * Hands RegisterTypes the component types that make up a canvas: first the canvas with its groups,
 * masks and graphics, then the controls, then the layouts and fitters.
 */
#include "platform/canvas/CanvasTypes.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"

namespace Platform {

void RegisterCanvasTypes() {
    RegisterTypes<Canvas, CanvasGroup, Mask, Image, Text>();
    RegisterTypes<Button, Toggle, Slider, InputField, ScrollView>();
    RegisterTypes<HorizontalLayout, VerticalLayout, GridLayout, IgnoreLayout, SizeFitter, AspectFitter>();
}

}
