// Everything a screen needs of the toolkit.
#pragma once
#include "toolkit/buttons.h"
#include "toolkit/click_sound.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/radio_button.h"
#include "toolkit/screen.h"
#include "toolkit/spinner.h"
#include "toolkit/state.h"
#include "toolkit/text_field.h"
#include "toolkit/window.h"
