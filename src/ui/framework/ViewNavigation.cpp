/*
 * Moves a view's selection about its NavGrid and lights the selected control. LateUpdate_ turns
 * pressed and held directions into UINavigate calls, which search from the current cell for the
 * next stop and hand it to Select. GridX holds the row and GridY the column. Cover puts the
 * highlight out when another view is laid over this one, and LateUpdate_ lights it again once this
 * view gets frames.
 */
#include "ui/framework/View.h"

#include <algorithm>
#include <array>

#include "engine/base/Time.h"
#include "ui/framework/Commands.h"
#include "ui/framework/InputManager.h"

namespace QuillonAdventures {

namespace {

struct GridStep {
    std::string_view Direction;
    int Rows;
    int Columns;
};
constexpr std::array<GridStep, 4> GridSteps{{{"North", -1, 0}, {"South", 1, 0}, {"East", 0, 1}, {"West", 0, -1}}};

// A search that has found nothing in this many steps turns diagonal, to reach the other rows or columns.
constexpr int StraightSearchSteps = 20;

int Wrapped(int index, int count) { return index < 0 ? count - 1 : index >= count ? 0 : index; }

std::string GridEntry(const NavigationGrid& grid, int row, int column) {
    const bool exists = row >= 0 && row < std::ssize(grid) && column >= 0 && column < std::ssize(grid[row]);
    return exists ? grid[row][column] : std::string();
}

}  // namespace

void View::LateUpdate_() {
    if (std::exchange(covered_, false) && CurrentlySelected) CurrentlySelected->Highlight(true, false);
    if (!LateUpdate()) return;
    const auto held = [](const GridStep& step) { return InputManager::GetInput(step.Direction); };
    // With a HoldRate of 0.5 and a UIRepeatRate of 0.1, say, a press moves at once, and from half
    // a second on it moves again about every tenth. Changing direction without a gap does not
    // restart the wait.
    hold_ = std::ranges::any_of(GridSteps, held) ? hold_ - engine::Time::Delta() : HoldRate;
    if (repeatTimer_ > 0) repeatTimer_ -= engine::Time::Delta();
    for (const GridStep& step : GridSteps) {
        const bool repeats = repeatTimer_ <= 0 && hold_ <= 0 && held(step);
        if (repeats || InputManager::GetInputDown(step.Direction)) UINavigate(step.Direction);
    }
}

void View::UINavigate(std::string_view direction) {
    repeatTimer_ = UIRepeatRate;
    if (!OnUINavigate(direction)) {
        // A view without a grid leaves here, before AfterUINavigate; a search that finds nothing
        // still gets there.
        if (NavGrid.empty()) return;
        const auto step = std::ranges::find(GridSteps, direction, &GridStep::Direction);
        if (step != GridSteps.end()) {
            const std::string entry = NavSearch(GridX, GridY, step->Columns, step->Rows);
            if (!entry.empty()) Select(entry, true);
        }
    }
    AfterUINavigate();
}

std::string View::NavSearch(int row, int column, int columnStep, int rowStep) const {
    const int rows = std::ssize(NavGrid);
    int columns = 0;
    // Rows may differ in length: the widest one sets where columns wrap, and GridEntry gives an
    // empty entry for the gaps.
    for (const auto& entries : NavGrid) columns = std::max<int>(columns, std::ssize(entries));

    // By then the diagonal has come round to where it began.
    const int lastStep = StraightSearchSteps + rows * columns;
    for (int step = 1; step <= lastStep; ++step) {
        const int drift = step > StraightSearchSteps ? 1 : 0;
        // Only the axis that the direction leaves alone drifts. Going East in 2 rows of 3, column
        // 2 wraps to 0, and steps 21 to 26 change the row as well. The starting cell can itself be
        // the result.
        row = Wrapped(row + (rowStep != 0 ? rowStep : drift), rows);
        column = Wrapped(column + (columnStep != 0 ? columnStep : drift), columns);
        if (std::string entry = GridEntry(NavGrid, row, column); NavControlExists(entry)) return entry;
    }
    return {};
}

// A control that is hidden or not on show is no stop: the highlight would land on nothing to be seen.
bool View::NavControlExists(std::string_view entry) const {
    if (entry.empty()) return false;
    // A jump counts as a stop without a look at its target.
    if (entry.starts_with('@')) return true;
    const ViewControl* control = Panel->FindPath(entry);
    return control && control->bEnabled && !control->bHidden();
}

void View::Select(std::string_view entry, bool doSounds) {
    if (entry.empty()) return;
    for (int row = 0; row < std::ssize(NavGrid); ++row) {
        for (int column = 0; column < std::ssize(NavGrid[row]); ++column) {
            if (NavGrid[row][column] != entry) continue;
            // The loops run on, so of several cells with the same entry the last becomes the
            // position.
            GridX = row;
            GridY = column;
        }
    }
    if (entry.starts_with('@')) {
        const std::vector<std::string> cell = engine::Split(entry.substr(1), ',');
        // The column comes first: "@2,1" leads to row 1, column 2. An empty target leaves the
        // selection as it was, though the position has already moved to the jump's own cell.
        Select(GridEntry(NavGrid, engine::ParseInt(cell.at(1)), engine::ParseInt(cell.at(0))), doSounds);
        return;
    }
    const std::vector<std::string> path = engine::Split(entry, ',');
    if (!HasChild(path.front())) return;
    ViewControl* control = Panel;
    for (const std::string& id : path) control = control->Controls.Get(id, control);  // missing parts are passed over
    Select(control, doSounds);
}

void View::Select(ViewControl* control, bool doSounds) {
    covered_ = false;
    // The old highlight goes out first, so that selecting the same control again leaves it lit.
    // Null just clears the selection.
    if (CurrentlySelected) CurrentlySelected->Highlight(false, doSounds);
    CurrentlySelected = control;
    if (control) control->Highlight(true, doSounds);
}

void View::Cover() {
    if (!CurrentlySelected) return;
    CurrentlySelected->Highlight(false, false);
    covered_ = true;
}

void View::SelectDefault(std::string_view entry) {
    DefaultSelect = entry;
    if (InputManager::ControllerConnected()) Select(DefaultSelect, false);
}

std::optional<std::string> View::AcceptedCommand() const {
    if (!InputManager::AcceptDown() || !CurrentlySelected || CurrentlySelected->SelectedCommand.empty()) return {};
    return CommandOf(CurrentlySelected->SelectedCommand);
}

}  // namespace QuillonAdventures
