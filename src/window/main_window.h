// The window Form1: every control of every screen, each a member named as the
// design names it, with its design-time properties. The controls are declared
// screen by screen in the group headers below, and the window is made of the
// groups in that order, so the controls are created in the design's order.
// Captions that come from the rules' tables (class names and descriptions,
// artifacts, the information texts) are left empty there: the rules set them.
#pragma once

#include "ui/form.h"
#include "window/battle_controls.h"
#include "window/class_controls.h"
#include "window/form1.h"
#include "window/info_controls.h"
#include "window/menu_controls.h"
#include "window/names_controls.h"
#include "window/pictures.h"
#include "window/shop_controls.h"
#include "window/training_controls.h"

namespace window {

// The bases are made in the order they are listed, each group's controls in the
// order they are declared: the form's index, its tab order and every test read
// the controls in that order.
class MainWindow : public ui::Form,
                   public MenuControls,
                   public NamesControls,
                   public ClassControls,
                   public TrainingControls,
                   public ShopControls,
                   public BattleControls,
                   public InfoControls {
public:
    explicit MainWindow(const Pictures& pictures = embeddedPictures());
};

}  // namespace window
