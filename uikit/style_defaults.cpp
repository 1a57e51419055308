// The default of every style key, family by family. Most keys are for widgets that the toolkit's users
// write; their defaults are a plain dark look.
#include "uikit/style.h"

namespace krsdk::ui {

namespace {

// Shares its red, green and blue with black and differs only in alpha, which is what the painter
// tests: fill_rect, the outlines and draw_line return early at an alpha of 0. default_back_color
// and checkbox_back_color use it so that whatever lies behind shows through, and
// button_border_color_normal so that a button has no outline until its state changes. It is still
// a stored value: lookup stops at it, so a theme that sets a key to clear hides the default below.
constexpr color clear{0, 0, 0, 0};
// Opaque, so unlike clear it covers what lies behind it. The table gives it to
// default_back_color_disabled, which means that the general background goes from nothing drawn to
// a solid fill when disabled. Confusing the two constants would not show in their colour channels,
// only in whether anything is painted at all.
constexpr color black{0, 0, 0, 1};
// The colour of nearly all text in its normal state, and of a few borders such as
// input_border_color and button_border_color_hover. It is also the default of
// button_image_filter_multiply and node_port_image_filter_multiply, where it plays another part: a
// factor of 1 in each channel leaves a picture's colours as they are. Toning down the text by
// changing this constant would therefore tint those pictures as well; give the text keys a
// constant of their own instead.
constexpr color white{1, 1, 1, 1};
// A neutral grey halfway between black and white. It marks what is disabled or of lesser weight,
// as in float_font_color_disabled, dropdown_font_color_extra and the keyframe marks that are not
// active, and it is also the resting colour of node links. Some keys use it for a background, such
// as colorcontrol_back_color_disabled, so a change here moves text and surfaces together. It is
// opaque: a disabled part is drawn in grey, not blended with what lies beneath it.
constexpr color dim{0.5f, 0.5f, 0.5f, 1};
// Borders, dividers and grid lines in their resting state, about 71 of 255 in each channel. That
// is a little lighter than hover, so an outline still shows around a surface under the pointer.
// The timeline also uses it as a background, in timeline_back_color and timeline_grid_back_color.
// input_ime_block_color spells out the same three numbers for itself, so it does not follow when
// this constant changes.
constexpr color edge{0.278f, 0.278f, 0.278f, 1};
// The darkest of the three surface greys, about 29, 30 and 34 of 255, with a slight lean to blue.
// Windows, lists and input boxes lie on it. Several keys that are drawn one upon the other share
// it: list_back_color and list_item_back_color_normal are equal, so a row blends into its list
// until it is hovered or selected, and an input box in an editparam is told from its row by its
// border alone.
constexpr color panel{0.114f, 0.118f, 0.133f, 1};
// The resting surface of things to click, about 44, 45 and 49 of 255, which is some 0.06 above
// panel in each channel. Gradient keys come in pairs with this colour at both ends, as in
// colorcontrol_gradient_1 and colorcontrol_gradient_2, so a gradient drawn from the defaults looks
// flat; a theme has to change at least one end to make it visible. stretch_bar_edge_color_normal
// equals stretch_bar_back_color, which hides the edge until its hover colour replaces it.
constexpr color control{0.173f, 0.176f, 0.192f, 1};
// The next step up from control, by about 0.07 in each channel, for surfaces under the pointer:
// about 61, 63 and 67 of 255. The order panel, control, hover from dark to light has to survive a
// change to any of the three, or a hovered part would look sunken or would not stand out. It
// serves rows that rest on panel as well as buttons that rest on control, so the step has to be
// visible from both. Borders under the pointer mostly take accent instead.
constexpr color hover{0.239f, 0.247f, 0.263f, 1};
// A muted blue, about 48, 74 and 129 of 255, for what is chosen, switched on or held down. It is
// set apart from the greys by hue and not just by brightness, and it is dark enough for white
// text, which the selected font keys keep. Keys for a selected part under the pointer, such as
// multiwindow_tab_color_selected_hover, repeat it, so hovering does not alter a selection. Not
// every pressed key uses it: button_color_pressed is clear.
constexpr color selected{0.188f, 0.29f, 0.506f, 1};
// The brightest of the blues, about 65, 149 and 192 of 255, meant for thin things: borders under
// the pointer or with the focus, a hovered link, a hovered curve mark. Hover and focus share it in
// families such as dropdown and checkbox, so the two states look alike there unless a theme
// separates them. It also colours text in editparam_float_font_color_driven. The button family
// goes its own way, with a white hover border and a grey focus border.
constexpr color accent{0.255f, 0.584f, 0.753f, 1};

// Named once so that all font name keys change together. As a string_view it is stored as its 6
// characters without a terminator, and read<std::string> gives the same 6 back. The name is copied
// into the store, so nothing keeps pointing here. A plain literal would work as well, as
// editparam_float_divider shows, because style_value has a constructor for it. On drawing, this
// name replaces the Verdana of the renderer's text format, since apply_font sets the family for
// each layout.
constexpr std::string_view tahoma = "Tahoma";

// The compiler puts the file's bytes into the program, so no art has to be found at run time, but
// the path must resolve when this is built. The array has to live as long as the program: what
// goes into default_store is a style_image pointing here, not a copy of the picture. Its size
// comes from the file, so the art can be replaced without touching a number, except for the frame
// count given below.
constexpr uint8_t check_box_png[] = {
#embed "art/uikit/check_box.png"
};
// Held in the same way as the check box art, and still in its packed PNG form: nothing here
// decodes it or checks that it is a PNG. Damaged art would therefore pass the build and show up
// only when the picture is loaded.
constexpr uint8_t message_png[] = {
#embed "art/uikit/message.png"
};

// All members keep their defaults: a null pointer, a length of 0, one frame and a scale of 1.
// Readers have to test the length before they touch the bytes. A key that is missing altogether
// reads the same, because from_bytes falls back to an empty style_image; the entries are still
// worth having, since they show which picture keys a theme can fill. An override with this value
// is how one widget takes away a picture that the theme supplies, as lookup stops at the first
// store that has the key.
constexpr style_image no_picture;
// The count has to match the art, whose frames lie one below the other with equal heights. In a
// picture 40 pixels high, frame 0 would take rows 0 to 19 and frame 1 rows 20 to 39; a third state
// needs both taller art and a count of 3. The scale stays 1, so a pixel of the art is one logical
// unit; art drawn at twice the size would need a scale of 2 to keep its place in the layout.
constexpr style_image check_box_picture{check_box_png, sizeof check_box_png, /*frame_count=*/2};
// One frame at a scale of 1, so the whole picture is used at its own size. sizeof counts bytes
// because the elements are uint8_t, and it cannot be 0, so a picture held this way is never
// mistaken for no_picture.
constexpr style_image message_picture{message_png, sizeof message_png};

// clang-format off
constexpr style_default_entry style_defaults_table[] = {
    {"default_back_color", clear}, {"default_back_color_disabled", black}, {"default_border_color", edge},
    {"default_border_width", 1.0f},

    {"checkbox_back_color", clear}, {"checkbox_border_color_normal", edge},
    {"checkbox_border_color_hover", accent}, {"checkbox_border_color_focus", accent},
    {"checkbox_border_width", 1.0f}, {"checkbox_font_name", tahoma}, {"checkbox_font_style", 0},
    {"checkbox_font_weight", 0}, {"checkbox_font_color", white}, {"checkbox_font_size", 11.0f},
    {"checkbox_text_gap", 5}, {"checkbox_image", check_box_picture},

    {"message_popup_back_color", panel}, {"message_popup_font_name", tahoma}, {"message_popup_font_style", 0},
    {"message_popup_font_weight", 0}, {"message_popup_font_color", white}, {"message_popup_font_size", 11.0f},
    {"message_popup_text_align", 1}, {"message_popup_button_align", 1},
    {"message_popup_image", message_picture}, {"message_popup_window_margins", int_pair{20, 20}},
    {"message_popup_component_margins", 10},

    {"colorcontrol_gradient_1", control}, {"colorcontrol_gradient_2", control},
    {"colorcontrol_border_color_normal", edge}, {"colorcontrol_border_color_hover", accent},
    {"colorcontrol_border_color_focus", accent}, {"colorcontrol_back_color_disabled", dim},

    {"color_select_dialog_margins", int_pair{3, 3}}, {"color_select_dialog_back_color", panel},
    {"color_select_dialog_button_round_edges", false},
    {"color_select_dialog_button_back_color_normal", control},
    {"color_select_dialog_button_back_color_hover", hover},
    {"color_select_dialog_button_back_color_pressed", selected},
    {"color_select_dialog_button_border_color_normal", edge},
    {"color_select_dialog_button_border_color_hover", accent}, {"color_select_dialog_borders_color", edge},
    {"color_select_dialog_text_color", white}, {"color_select_dialog_button_back_image", no_picture},

    {"color_select_hue_margins", int_pair{3, 3}}, {"color_select_hue_mark", no_picture},

    {"color_select_hex_round_edges", false}, {"color_select_hex_round_edges_radius", 0.0f},
    {"color_select_hex_back_color", panel}, {"color_select_hex_border_color_normal", edge},
    {"color_select_hex_border_color_hover", accent}, {"color_select_hex_font_color", white},

    {"dropdown_text_part_color", control}, {"dropdown_text_part_color_hover", hover},
    {"dropdown_text_part_color_disabled", dim}, {"dropdown_gradient_text", false},
    {"dropdown_gradient_text_1", control}, {"dropdown_gradient_text_2", control},
    {"dropdown_button_part_color", control}, {"dropdown_button_part_color_hover", hover},
    {"dropdown_gradient_button", false}, {"dropdown_gradient_button_1", control},
    {"dropdown_gradient_button_2", control}, {"dropdown_button_image", no_picture},
    {"dropdown_border_color_normal", edge}, {"dropdown_border_color_hover", accent},
    {"dropdown_border_color_focus", accent}, {"dropdown_font_name", tahoma}, {"dropdown_font_style", 0},
    {"dropdown_font_weight", 0}, {"dropdown_font_color", white}, {"dropdown_font_color_hover", white},
    {"dropdown_font_color_disabled", dim}, {"dropdown_font_color_extra", dim}, {"dropdown_font_size", 11.0f},
    {"dropdown_font_size_extra", 11.0f}, {"dropdown_text_align", 0},
    {"dropdown_text_margins", int_pair{3, 3}}, {"dropdown_back_image", no_picture},
    {"dropdown_change_on_mouse_wheel", false}, {"dropdown_change_on_mouse_wheel_ctrl", false},
    {"dropdown_round_edges", false}, {"dropdown_round_radius", 0.0f}, {"dropdown_icon_offset", int_pair{}},
    {"dropdown_icon_image", no_picture},

    {"button_color_normal", control}, {"button_color_hover", hover}, {"button_color_toggle", selected},
    {"button_color_pressed", clear}, {"button_round_edges", false}, {"button_round_radius", 0.0f},
    {"button_border_color_normal", clear}, {"button_border_color_hover", white},
    {"button_border_color_focus", color{0.6f, 0.6f, 0.6f, 1}}, {"button_font_name", tahoma},
    {"button_font_style", 0}, {"button_font_weight", 2}, {"button_font_color", white},
    {"button_font_color_hover", white}, {"button_font_color_pressed", white}, {"button_font_size", 11.0f},
    {"button_font_alignment", 1}, {"button_font_vertical_alignment", 0}, {"button_text_underlined", false},
    {"button_text_clip", false}, {"button_text_margins", int_pair{0, 0}}, {"button_image", no_picture},
    {"button_image_filter_multiply", white}, {"button_image_filter_multiply_area", rect{}},
    {"button_image_strech", false}, {"button_back_image", no_picture}, {"button_auto_size", false},
    {"button_auto_size_min_max", int_pair{65, 0}}, {"button_reset_hover", false},

    {"menubar_back_color_selected", selected}, {"menubar_back_color_highlight", hover},
    {"menubar_font_name", tahoma}, {"menubar_font_style", 0}, {"menubar_font_weight", 0},
    {"menubar_font_color", white}, {"menubar_font_color_selected", white},
    {"menubar_font_color_highlight", white}, {"menubar_font_size", 11.0f},

    {"splitpanel_back_color", panel}, {"splitpanel_border_color_1", edge},
    {"splitpanel_border_color_2", edge}, {"splitpanel_mark_color", dim}, {"splitpanel_split_thickness", 1.0f},
    {"splitpanel_split_area", 4},

    {"tooltip_back_color", panel}, {"tooltip_border_color", dim}, {"tooltip_border_color_1", edge},
    {"tooltip_font_name", tahoma}, {"tooltip_font_style", 0}, {"tooltip_font_weight", 0},
    {"tooltip_font_color", white}, {"tooltip_font_size", 11.0f}, {"tooltip_title_font_name", tahoma},
    {"tooltip_title_font_style", 0}, {"tooltip_title_font_weight", 2}, {"tooltip_title_font_color", white},
    {"tooltip_title_font_size", 11.0f},

    {"multicolumn_header_color", control}, {"multicolumn_header_divider_color", edge},
    {"multicolumn_header_font_name", tahoma}, {"multicolumn_header_font_style", 0},
    {"multicolumn_header_font_weight", 2}, {"multicolumn_header_font_color", white},
    {"multicolumn_header_font_size", 11.0f}, {"multicolumn_font_name", tahoma}, {"multicolumn_font_style", 0},
    {"multicolumn_font_weight", 0}, {"multicolumn_font_size", 11.0f}, {"multicolumn_font_color", white},
    {"multicolumn_font_color_selected", white}, {"multicolumn_font_color_disabled", dim},
    {"multicolumn_back_color_selected", selected}, {"multicolumn_font_color_highlighted", white},
    {"multicolumn_divider_color", edge}, {"multicolumn_line_color", edge},

    {"tabcontainer_line_color", edge},

    {"tabbutton_gradient_1", control}, {"tabbutton_gradient_2", control},
    {"tabbutton_gradient_1_selected", selected}, {"tabbutton_gradient_2_selected", selected},
    {"tabbutton_gradient_1_hover", hover}, {"tabbutton_font_name", tahoma}, {"tabbutton_font_style", 0},
    {"tabbutton_font_weight", 0}, {"tabbutton_font_size", 11.0f}, {"tabbutton_font_color", white},
    {"tabbutton_font_color_selected", white},

    {"float_font_name", tahoma}, {"float_font_style", 0}, {"float_font_weight", 0}, {"float_text_align", 0},
    {"float_text_valign", 0}, {"float_text_valign_offset", 0}, {"float_font_size", 11.0f},
    {"float_font_color", white}, {"float_font_color_hover", white}, {"float_font_color_disabled", dim},
    {"float_units_font_name", tahoma}, {"float_units_font_style", 0}, {"float_units_font_weight", 0},
    {"float_units_font_size", 11.0f}, {"float_units_font_color", white},
    {"float_units_font_color_disabled", dim}, {"float_input_back_color", panel},
    {"float_input_font_color", white}, {"float_input_font_default_text_color", white},
    {"float_input_size_extra", int_pair{}}, {"float_input_margins", int_pair{3, 3}},
    {"float_input_round_edges", false}, {"float_input_round_radius", 0.0f}, {"float_precision", 2},
    {"float_underline", false}, {"float_round_edges", false}, {"float_round_radius", 0.0f},
    {"float_min_width", 50}, {"float_margins", int_pair{3, 3}}, {"float_size_auto", false},
    {"float_border_color_normal", edge}, {"float_border_color_hover", accent},
    {"float_border_color_pressed", selected}, {"float_border_style", 0}, {"float_border_width", 1.0f},
    {"float_label_font_name", tahoma}, {"float_label_font_style", 0}, {"float_label_font_weight", 0},
    {"float_label_font_size", 11.0f}, {"float_label_font_color", white},
    {"float_label_font_color_disabled", dim}, {"float_label_margins", int_pair{3, 3}},
    {"float_scale_bar_color_normal", control}, {"float_scale_bar_color_hover", hover},
    {"float_scale_bar_color_disabled", dim}, {"float_angle_watch", false},
    {"float_angle_watch_back_color", panel}, {"float_angle_watch_back_color_hover", hover},
    {"float_angle_watch_fill_color", dim}, {"float_angle_watch_fill_color_hover", accent},
    {"float_angle_watch_border_color", edge}, {"float_angle_watch_border_color_hover", accent},
    {"float_thousands_separator", false}, {"float_thousands_separator_char", L','},

    {"multicontrol_font_name", tahoma}, {"multicontrol_font_size", 11.0f}, {"multicontrol_font_weight", 0},
    {"multicontrol_font_style", 0}, {"multicontrol_font_color", white},
    {"multicontrol_lock_image", no_picture},

    {"input_border_color", white}, {"input_border_color_hover", clear}, {"input_round_edges", false},
    {"input_round_radius", 0.0f}, {"input_selection_color", color{0, 0.471f, 0.843f, 1}},
    {"input_ime_cursor_color", color{0.578f, 0.578f, 0.578f, 1}},
    {"input_ime_block_color", color{0.278f, 0.278f, 0.278f, 1}}, {"input_font_name", tahoma},
    {"input_font_style", 0}, {"input_font_weight", 0}, {"input_font_size", 12.0f},
    {"input_font_color", white}, {"input_font_color_selected", white},
    {"input_inside_margins", int_pair{3, 3}}, {"input_font_default_text_color", dim},

    {"scroll_button_back_color", control}, {"scroll_button_line_color", edge},
    {"scroll_button_arrow_image", no_picture}, {"scroll_bar_back_color", control},
    {"scroll_bar_line_color", edge}, {"scroll_back_color", panel}, {"scroll_min_size", 20},
    {"scroll_speed_multiplier", 1.0f}, {"scroll_auto_hide", false},

    {"label_font_name", tahoma}, {"label_font_style", 0}, {"label_font_weight", 0},
    {"label_font_size", 11.0f}, {"label_font_color", white}, {"label_text_align", 0},
    {"label_text_valign", 0}, {"label_text_clip_width", false}, {"label_text_clip_height", false},
    {"label_text_underlined", false},

    {"browser_back_color", panel}, {"browser_back_color_hover", hover},
    {"browser_back_color_selected", selected}, {"browser_font_color", white},
    {"browser_font_color_hover", white}, {"browser_font_color_selected", white},
    {"browser_font_name", tahoma}, {"browser_font_style", 0}, {"browser_font_weight", 0},
    {"browser_font_weight_selected", 2}, {"browser_font_size", 11.0f}, {"browser_scroll_width", 12},
    {"browser_expand_image", no_picture}, {"browser_folder_image", no_picture},
    {"browser_pack_image", no_picture}, {"browser_stared_image", no_picture},
    {"browser_alien_image", no_picture}, {"browser_virtual_image", no_picture},

    {"editparam_height", 20}, {"editparam_margins", int_pair{3, 3}}, {"editparam_show_resset_button", false},
    {"editparam_flex_param", false}, {"editparam_param_offset", 0}, {"editparam_multiline", false},
    {"editparam_param_size_auto", false}, {"editparam_param_size_auto_max", 0}, {"editparam_text_offset", 0},
    {"editparam_back_color", panel}, {"editparam_back_color_hover", hover},
    {"editparam_back_color_selected", selected}, {"editparam_back_color_flash", selected},
    {"editparam_text_align", 0}, {"editparam_font_color", white}, {"editparam_font_color_disabled", dim},
    {"editparam_font_name", tahoma}, {"editparam_font_style", 0}, {"editparam_font_weight", 0},
    {"editparam_font_size", 11.0f}, {"editparam_button_drives_image", no_picture},
    {"editparam_button_reset_image", no_picture}, {"editparam_button_reset_span", 4},
    {"editparam_button_reset_size", int_pair{12, 12}}, {"editparam_title_height", 20},
    {"editparam_title_back_color", control}, {"editparam_title_font_weight", 2},
    {"editparam_title_font_color", white}, {"editparam_title_font_color_hover", white},
    {"editparam_null_height", 20}, {"editparam_icon_image", no_picture},
    {"editparam_inputbox_size", int_pair{100, 20}}, {"editparam_inputbox_back_color", panel},
    {"editparam_inputbox_border_color_normal", edge}, {"editparam_inputbox_border_color_hover", accent},
    {"editparam_inputbox_round_edges", false}, {"editparam_inputbox_round_radius", 0.0f},
    {"editparam_inputbox_inside_margins", int_pair{3, 3}}, {"editparam_inputbox_font_size", 11.0f},
    {"editparam_inputbox_font_name", tahoma}, {"editparam_combo_size", int_pair{100, 20}},
    {"editparam_dropdown_border_color_hover", accent}, {"editparam_dropdown_font_color_hover", white},
    {"editparam_dropdown_font_size", 11.0f}, {"editparam_dropdown_round_edges", false},
    {"editparam_dropdown_round_radius", 0.0f}, {"editparam_dropdown_back_color_normal", panel},
    {"editparam_dropdown_back_color_hover", hover}, {"editparam_dropdown_back_color_disabled", dim},
    {"editparam_dropdown_text_margins", int_pair{3, 3}}, {"editparam_dropdown_icon_offset", int_pair{}},
    {"editparam_dropdown_icon_image", no_picture}, {"editparam_colorcontrol_size", int_pair{100, 20}},
    {"editparam_colorcontrol_border_color_hover", accent}, {"editparam_button_size", int_pair{100, 20}},
    {"editparam_button_auto_size", false}, {"editparam_button_auto_size_min_max", int_pair{65, 0}},
    {"editparam_float_size", int_pair{100, 20}}, {"editparam_float_round_edges", false},
    {"editparam_float_round_radius", 0.0f}, {"editparam_float_back_color", panel},
    {"editparam_float_back_color_disabled", dim}, {"editparam_float_border_color_normal", edge},
    {"editparam_float_border_color_hover", accent}, {"editparam_float_border_color_pressed", selected},
    {"editparam_float_min_width", 50}, {"editparam_float_margins", int_pair{3, 3}},
    {"editparam_float_input_margins", int_pair{3, 3}}, {"editparam_float_input_round_edges", false},
    {"editparam_float_input_round_radius", 0.0f}, {"editparam_float_divider", ","},
    {"editparam_float_font_color", white}, {"editparam_float_font_color_hover", white},
    {"editparam_float_font_color_driven", accent}, {"editparam_float_units_font_color", white},
    {"editparam_float_units_font_size", 11.0f}, {"editparam_float_font_size", 11.0f},
    {"editparam_float_lock_span", 4}, {"editparam_float_lock_size", int_pair{12, 12}},
    {"editparam_float_label_inclusive", false}, {"editparam_float_label_font_size", 11.0f},
    {"editparam_float_label_font_color", white}, {"editparam_float_label_font_color_disabled", dim},
    {"editparam_float_label_margins", int_pair{3, 3}}, {"editparam_float_scale_bar_color_normal", control},
    {"editparam_float_scale_bar_color_hover", hover}, {"editparam_float_scale_bar_color_disabled", dim},
    {"editparam_float_precision_int", 0}, {"editparam_float_precision_float", 2},
    {"editparam_float_precision_angle", 2}, {"editparam_float_precision_percent", 2},
    {"editparam_float_precision_cm", 2}, {"editparam_float_angle_watch", false},
    {"editparam_float_angle_watch_back_color", panel},
    {"editparam_float_angle_watch_back_color_hover", hover}, {"editparam_float_angle_watch_fill_color", dim},
    {"editparam_float_angle_watch_fill_color_hover", accent},
    {"editparam_float_angle_watch_border_color", edge},
    {"editparam_float_angle_watch_border_color_hover", accent},
    {"editparam_float_thousands_separator", false}, {"editparam_float_thousands_separator_char", L','},
    {"editparam_checkbox_border_color_normal", edge}, {"editparam_checkbox_border_color_hover", accent},
    {"editparam_keyframe_color_active", selected}, {"editparam_keyframe_color_inactive", dim},
    {"editparam_keyframe_color_available", dim}, {"editparam_keyframe_color_active_hover", selected},
    {"editparam_keyframe_color_inactive_hover", hover}, {"editparam_keyframe_color_available_hover", hover},
    {"editparam_keyframe_size", int_pair{12, 12}}, {"editparam_keyframe_button_size", int_pair{12, 12}},
    {"editparam_keyframe_span", 4}, {"editparam_keyframe_all_axis", false},
    {"editparam_image_full_area", false}, {"editparam_image_max_image_height", 50},
    {"editparam_image_text_alignment", 0}, {"editparam_image_browse_button_background", no_picture},
    {"editparam_image_browse_button_image", no_picture},
    {"editparam_image_expand_button_background", no_picture},
    {"editparam_image_expand_button_image", no_picture}, {"editparam_image_expandable", false},
    {"editparam_image_expanded_default", false}, {"editparam_image_full_highlight", false},
    {"editparam_image_default_image", no_picture}, {"editparam_curve_size", int_pair{100, 20}},
    {"editparam_curve_size_auto", false}, {"editparam_curve_size_auto_max", 0},
    {"editparam_curve_grid_color", edge}, {"editparam_curve_back_color", panel},
    {"editparam_curve_border_color", edge}, {"editparam_curve_line_color", edge},
    {"editparam_curve_timeline_color", edge},

    {"multiwindow_back_color", panel}, {"multiwindow_border_width", 1.0f}, {"multiwindow_gap_size", 4},
    {"multiwindow_border_color", edge}, {"multiwindow_title_back_color", control},
    {"multiwindow_tab_color", control}, {"multiwindow_tab_color_hover", hover},
    {"multiwindow_tab_color_selected", selected}, {"multiwindow_tab_color_selected_hover", selected},
    {"multiwindow_tab_gradient", false}, {"multiwindow_tab_gradient_1", control},
    {"multiwindow_tab_gradient_2", control}, {"multiwindow_tab_gradient_1_selected", selected},
    {"multiwindow_tab_gradient_2_selected", selected}, {"multiwindow_tab_round_edges", false},
    {"multiwindow_tab_round_radius", 0.0f}, {"multiwindow_tab_line_color", edge},
    {"multiwindow_tab_line_color_hover", accent}, {"multiwindow_tab_line_color_selected", selected},
    {"multiwindow_tab_line_color_selected_hover", selected}, {"multiwindow_tab_split_line_color", edge},
    {"multiwindow_tab_font_name", tahoma}, {"multiwindow_tab_font_style", 0},
    {"multiwindow_tab_font_weight", 0}, {"multiwindow_tab_font_size", 11.0f},
    {"multiwindow_tab_font_color", white}, {"multiwindow_tab_font_color_selected", white},
    {"multiwindow_tab_height", 20}, {"multiwindow_button_color", control},
    {"multiwindow_button_color_hover", hover}, {"multiwindow_button_color_pressed", selected},
    {"multiwindow_button_image", no_picture}, {"multiwindow_button_border_color_hover", accent},
    {"multiwindow_button_border_color_focus", accent},

    {"node_back_color", panel}, {"node_expand_button_image", no_picture}, {"node_border_color_normal", edge},
    {"node_border_color_hover", accent}, {"node_border_color_hover_link", accent},
    {"node_border_color_selected", selected}, {"node_border_color_focus", accent},
    {"node_port_back_color_normal", panel}, {"node_port_back_color_hover", hover},
    {"node_port_border_color_normal", edge}, {"node_port_border_color_hover", accent},
    {"node_port_output_image", no_picture}, {"node_port_input_image", no_picture},
    {"node_port_image_filter_multiply", white}, {"node_port_image_filter_multiply_area", rect{}},
    {"node_link_color_normal", dim}, {"node_link_color_hover", accent},
    {"node_link_color_selected", selected}, {"node_link_color_selected_hover", selected},
    {"node_link_color_invalid", dim}, {"node_link_color_ghost", dim}, {"node_link_glow", false},
    {"node_link_thickness", 1.0f}, {"node_canvas_grid_color", edge},
    {"node_canvas_selection_back_color", panel}, {"node_canvas_selection_border_color", edge},
    {"node_canvas_relink_on_duplicate", false}, {"node_canvas_grid_snap", false},
    {"node_canvas_back_color", panel},

    {"params_node_panel_size", int_pair{100, 20}}, {"params_node_panel_expanded_extra_height", 20},
    {"params_node_panel_new_distance", int_pair{}}, {"params_node_panel_new_offset", int_pair{}},
    {"params_node_panel_port_output_size", int_pair{12, 12}},
    {"params_node_panel_port_input_size", int_pair{12, 12}}, {"params_node_panel_font_color", white},
    {"params_node_panel_font_name", tahoma}, {"params_node_panel_font_size", 11.0f},
    {"params_node_panel_font_weight", 0}, {"params_node_panel_font_style", 0},

    {"timeline_back_color", edge}, {"timeline_margins", int_pair{3, 3}}, {"timeline_max_height", 50},
    {"timeline_mark_min_span", 50}, {"timeline_mark_height", 20}, {"timeline_mark_color", edge},
    {"timeline_mark_align", 0}, {"timeline_mark_first_last_height", 20}, {"timeline_half_marks", false},
    {"timeline_half_mark_color", edge}, {"timeline_indicator_margins", int_pair{3, 3}},
    {"timeline_indicator_width", 1}, {"timeline_indicator_line_rect", rect{}},
    {"timeline_indicator_line_color_normal", edge}, {"timeline_indicator_line_color_hover", accent},
    {"timeline_indicator_image", no_picture}, {"timeline_label_margins", int_pair{3, 3}},
    {"timeline_label_align", 0}, {"timeline_show_labels", false}, {"timeline_label_precision", 2},
    {"timeline_label_units", 0}, {"timeline_font_name", tahoma}, {"timeline_font_style", 0},
    {"timeline_font_weight", 0}, {"timeline_font_size", 11.0f}, {"timeline_font_color", white},
    {"timeline_key_mark_size", int_pair{12, 12}}, {"timeline_key_mark_color_normal", edge},
    {"timeline_key_mark_color_hover", accent}, {"timeline_key_mark_image", no_picture},
    {"timeline_work_area_mark_image", no_picture}, {"timeline_work_area_mark_color", edge},
    {"timeline_work_area_back_color", edge}, {"timeline_work_area_resize_margin", 4},
    {"timeline_work_area_offset", 0}, {"timeline_grid_back_color", edge}, {"timeline_grid_line_color", edge},

    {"curve_editor_mark_color_normal", dim}, {"curve_editor_mark_color_hover", accent},
    {"curve_editor_mark_image", no_picture}, {"curve_editor_mark_control_image", no_picture},
    {"curve_editor_mark_control_color", dim}, {"curve_editor_curve_thickness", 1.0f},
    {"curve_editor_grid_back_color", panel}, {"curve_editor_grid_color", edge},
    {"curve_editor_guide_thickness", 1.0f}, {"curve_editor_guide_style", 0},

    {"keyframe_editor_grid_color", edge}, {"keyframe_editor_axis_color", dim},

    {"list_back_color", panel}, {"list_item_back_color_normal", panel}, {"list_item_back_color_hover", hover},
    {"list_item_back_color_selected", selected}, {"list_item_font_name", tahoma}, {"list_item_font_style", 0},
    {"list_item_font_weight", 0}, {"list_item_font_weight_selected", 2}, {"list_item_font_size", 11.0f},

    {"processing_font_color", white}, {"processing_font_name", tahoma}, {"processing_font_size", 11.0f},
    {"processing_font_weight", 0}, {"processing_font_style", 0}, {"processing_text_align", 0},
    {"processing_text_valign", 0}, {"processing_timer", 500}, {"processing_margins", int_pair{3, 3}},
    {"processing_round_edges", false}, {"processing_round_radius", 0.0f},

    {"stretch_bar_back_color", control}, {"stretch_bar_edge_color_normal", control},
    {"stretch_bar_edge_color_hover", accent}, {"stretch_bar_edge_size", 4}, {"stretch_back_color", panel},
    {"stretch_min_value", 1.0f},
};
// clang-format on

}  // namespace

// Filled during start-up, in no fixed order with globals of other source files, so their
// initialisers must not read styles. Each entry's C++ type decides its bytes, and readers must ask
// for that type. "checkbox_font_size" is 11.0f; written as 11, it would store an integer whose
// bits read<float> takes for a number next to 0. A wchar_t has two bytes on Windows, too few for a
// reader wanting an int32_t, who gets 0. A repeated key is dropped silently, the first entry
// staying. The declaration in style.h gives this const object external linkage.
const style_store default_store = build_style_defaults(style_defaults_table);

}  // namespace krsdk::ui
