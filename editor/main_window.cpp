// The main window's making, painting and preferences. What it does on command is in main_commands.cpp.
#include "editor/main_window.h"

#include "editor/browser/browser_window.h"
#include "editor/controls/system_button.h"
#include "editor/docking/bars.h"
#include "editor/docking/panel_manager.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/parameter_clipboard.h"
#include "editor/panels/preview_window.h"
#include "editor/panels/stack_window.h"
#include "editor/preferences_file.h"
#include "editor/theme.h"
#include "framework/dpi.h"
#include "framework/system/text.h"
#include "plugin/common/product.h"

namespace {

constexpr KRSize kInitialSize = {1010, 730};
constexpr KRSize kButtonSize = {128, 22};
constexpr int32_t kButtonRowHeight = 30;
constexpr uint32_t kGeometryTickMs = 100;
constexpr ScreenDpi kWindowDpi;  // 96, whatever the screen's

}  // namespace

NimbrelInterface::NimbrelInterface(KRWindow* owner, FlareDocument& document, const PF_InData& in,
                                   const PreviewScene& scene)
    : KRWindow(owner, {}, kInitialSize, "Nimbrel Options", KRWindowFlags::Resizable),
      document_(document),
      inData_(in),
      history_(document),
      geometryTimer_(this) {
    // Outside its own messages a window is measured in the host's units, which may be the screen's pixels.
    const DpiUnawareScope unaware;
    // The clipboard is global and may still hold a row from an editor that was open earlier.
    gParameterClipboard.copiedRow = nullptr;
    // A path set earlier in this process is kept.
    if (gPresetsPath.empty()) gPresetsPath = gDataPath + "\\Nimbrel Presets";
    // Before the browser starts on the presets folder.
    const std::optional<Preferences> stored = ReadPreferences();

    // The panels come first because the bars and the sizer use the panel manager, and restoring
    // the preferences needs both it and the browser.
    CreatePanels(scene);
    CreateBars();
    if (stored) {
        RestoreGeometry(stored->window);
        RestorePanels(*stored);
    } else {
        CenterOnParent();
    }
    browserWindow_->ShowCategory(stored ? stored->browserCategory : BrowserCategory::LensObjects);
    RepaintNow();
    // The hook and the timer start last, since their handlers rely on the panels and on a geometry
    // that has already been restored.
    AddInputHook();
    geometryTimer_.Start(kGeometryTickMs);
}

// The creation order matters: the stack takes references to the preview and the editor, so those
// two must exist before it.
void NimbrelInterface::CreatePanels(const PreviewScene& scene) {
    panelManager_ = CreateChild<NBPanelManager>(this);
    NBPanel& preview = panelManager_->Panel(PanelId::Preview);
    NBPanel& stack = panelManager_->Panel(PanelId::Stack);
    NBPanel& editor = panelManager_->Panel(PanelId::Editor);
    NBPanel& browser = panelManager_->Panel(PanelId::Browser);

    previewWindow_ = CreateChild<NBPreviewWindow>(&preview, *this, scene);
    editorWindow_ = CreateChild<NBEditorWindow>(&editor, *this, document_);
    stackWindow_ = CreateChild<NBStackWindow>(&stack, *this, *previewWindow_, *editorWindow_, document_);
    browserWindow_ = CreateChild<NBBrowserWindow>(&browser, *this);
    // The preview and the stack need each other. The preview is built first and can only be told
    // of the stack now.
    previewWindow_->SetStackWindow(*stackWindow_);

    preview.SetContent(previewWindow_);
    stack.SetContentWithMenu(stackWindow_).SetMouseHandler<&NBStackWindow::ShowMenu>(stackWindow_);
    editor.SetContentWithMenu(editorWindow_).SetMouseHandler<&NBEditorWindow::ShowMenu>(editorWindow_);
    browser.SetContent(browserWindow_);
}

void NimbrelInterface::CreateBars() {
    // The position is a placeholder, as the sizer below lays the buttons out. The command travels
    // as the sender id that OnButton reads back.
    const auto button = [this](std::string_view label, EditorCommand command) {
        auto* made = CreateChild<NBSystemButton>(this, KRPoint{15, 35}, kButtonSize, label);
        made->SetMouseHandler<&NimbrelInterface::OnButton>(this, command);
        return made;
    };
    CreateChild<NBMenuBar>(this, KRPoint{10, 0});
    auto* panelsBar = CreateChild<NBPanelsBar>(this, *panelManager_);
    // Only these two buttons are kept in members, because DocumentChanged rewrites their labels
    // with the current counts.
    undoButton_ = button("Undo (0)", EditorCommand::Undo);
    redoButton_ = button("Redo (0)", EditorCommand::Redo);
    // The stretch in the middle takes up the spare width, which holds Cancel and OK at the right
    // edge while the others stay at the left.
    const KRSizer buttons = KRSizer::Row({Gap(15), undoButton_, Gap(5), redoButton_, Gap(5),      //
                                          button("Duplicate", EditorCommand::Duplicate), Gap(5),  //
                                          button("Clear All", EditorCommand::ClearAll), Gap(5),   //
                                          Stretch(),                                              //
                                          button("Cancel", EditorCommand::Cancel), Gap(5),        //
                                          button("OK", EditorCommand::Ok), Gap(5), Gap(10)});
    // The panels take whatever height is left under the panels bar and the button row.
    SetSizer(KRSizer::Column({KRSizer::Row({Stretch(), panelsBar, Stretch()}), Gap(5), buttons, Gap(5),
                              Expanding(panelManager_)}));
}

void NimbrelInterface::OnPaint() {
    const int32_t width = GetSize().width;
    KRPainter painter(this);
    PaintBarBackground(painter, width);
    painter.DrawLine({0, kBarHeight}, {width, kBarHeight}, theme::kBarHighlight);
    painter.FillRect({0, kBarHeight + 1, width, kButtonRowHeight}, theme::kButtonRow);
    // The product name and the version are placed from the right edge and follow it when the
    // window is resized: at a width of 1010 they start at 853 and 945.
    painter.DrawTextAt(kProductName, {width - 157, 8}, theme::kBarFont, theme::kProductText);
    painter.DrawTextAt(FormatText("%d.%d.%d", kMajorVersion, kMinorVersion, kPatchVersion), {width - 65, 8},
                       theme::kBarFont, theme::kVersionText);
}

void NimbrelInterface::ResetWindowLayout() {
    panelManager_->Layout().Reset();
    // Reset changes only the layout's data; the panels move when it is applied.
    panelManager_->ApplyLayout();
    Repaint();
}

void NimbrelInterface::RestoreGeometry(const WindowGeometry& stored) {
    // The file keeps the geometry in the screen's DPI, while this window works in its own fixed
    // one. WritePreferences converts the other way, and the two must stay opposites.
    const WindowGeometry wanted = stored.Converted(gScreenDpi, kWindowDpi);
    SetPosition(wanted.position);
    // A zero size means that none was stored, so the window keeps its initial size.
    if (stored.size != KRSize{}) SetSize(wanted.size);
    // Null means that the window touches no monitor, for example because the one it was last on
    // has been disconnected.
    if (!MonitorFromWindow(hwnd, MONITOR_DEFAULTTONULL)) CenterOnParent();
    // Must come before maximising: the normal position and size are noted now, and afterwards
    // TrackGeometry would update only the flag.
    TrackGeometry();
    if (stored.maximised) ShowWindow(hwnd, SW_SHOWMAXIMIZED);
}

void NimbrelInterface::RestorePanels(const Preferences& stored) {
    DockLayout& layout = panelManager_->Layout();
    for (const PanelId id : kPanelIds) {
        // A panel without a stored size keeps its default one, but its visibility is taken from
        // the file in either case.
        if (stored.panels[id].size != KRSize{}) layout.Panel(id).preferred = stored.panels[id].size;
        layout.Panel(id).visible = stored.panels[id].visible;
    }
    layout.ReadLayout(stored.layout);
    // Applied once, after the sizes, the visibility and the docking layout are all in place.
    panelManager_->ApplyLayout();
}

void NimbrelInterface::TrackGeometry() {
    // Keeps the measurements in the same units whether the call comes from the constructor or from
    // a message.
    const DpiUnawareScope unaware;
    geometry_.maximised = IsZoomed(hwnd);
    // While maximised only the flag changes, so the last normal position and size survive to be
    // saved. Otherwise the whole record is replaced.
    if (!geometry_.maximised) geometry_ = {GetPosition(), GetSize()};
}

void NimbrelInterface::OnTimer(uint32_t) {
    if (visible) TrackGeometry();
}

// Takes a last measurement while the window still exists, because WritePreferences may run after
// it has closed.
void NimbrelInterface::OnDestroy() {
    geometryTimer_.Stop();
    TrackGeometry();
}

bool NimbrelInterface::WritePreferences() const {
    const DockLayout& layout = panelManager_->Layout();
    // Starts from the current options and then overwrites the parts that this window keeps.
    Preferences preferences = PresentOptions();
    // Uses the tracked geometry and not the window itself, which may be gone by now.
    preferences.window = geometry_.Converted(kWindowDpi, gScreenDpi);
    for (const PanelId id : kPanelIds)
        preferences.panels[id] = {layout.Panel(id).preferred, layout.Panel(id).visible};
    preferences.layout = layout.WriteLayout();
    preferences.browserCategory = browserWindow_->Category();
    return WritePreferencesFile(preferences);
}
