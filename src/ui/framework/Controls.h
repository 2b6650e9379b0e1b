#pragma once

// All that a screen is made of, for the source file of one.
#include "ui/framework/InputManager.h"
#include "ui/framework/TextStyle.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/WordWrap.h"
#include "ui/framework/controls/BorderControl.h"
#include "ui/framework/controls/ButtonControl.h"
#include "ui/framework/controls/ViewGenericButton.h"
#include "ui/framework/controls/ViewImage.h"
#include "ui/framework/controls/ViewLabel.h"
#include "ui/framework/controls/ViewResource.h"
