#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/mate/pns_solver.h"
#include "engine/mate/shortest_mate_search.h"
#include "play/board/covered_search.h"
#include "prompts/sharing/screenshot.h"
#include "runtime/ui/list.h"
#include "userproblems/editor/editor_notice.h"

/// A kind of piece that a mate leaves in the attacker's hand, and how many.
class NoUsedKomaImage : public Label {
public:
    NoUsedKomaImage(Bindable& owner, KOMAINF kind, int count)
        : Label(owner, "noUsedKomaImage"), koma(*this, "koma", kind) {
        text = "×" + std::to_string(count);
    }

private:
    Property<KOMAINF> koma;
};

/// Searches a composed position for its shortest mate, and tells the composer what came of it. On the way it takes
/// the picture that goes with a shared problem.
class MateCheck {
public:
    /// The most plies that any search of the editor looks at.
    static constexpr int nTetsume = 99;

    // The solver's account of the last check.
    static inline PNSSolver::SearchReport editSearchReport;
    static inline int& EditNodeCount = editSearchReport.nodeCount;
    static inline std::chrono::nanoseconds& EditTimeS = editSearchReport.time;
    static inline bool& EditCheckResult = editSearchReport.disproved;

    /// What a search found, kept until the composer is told.
    struct Finding {
        Kyokumen position;
        ShortestMateSearch::Verdict verdict = ShortestMateSearch::NoMate;
        std::vector<Te> line;
    };
    using Hearer = std::function<void(Finding)>;

    /// The search runs under `cover`. The figures for developers go into `debugPanel`.
    MateCheck(Component& screen, CoveredSearch& cover, Bindable& debugPanel);

    /// Takes the picture, then searches `position` under the cover, and hands what it found to `found`, or, without
    /// one, tells the composer at once. A scene change ends it unheard.
    Routine AnswerShowUpIE(Kyokumen position, Hearer found = {});
    /// Says what a search found.
    void tell(const Finding& finding);

    /// A position whose defender is already in check is neither checked nor test-played. Says so, and answers
    /// whether it refused.
    bool refuse(const Kyokumen& position);

    /// The position and the length of the last mate found. A check that fails leaves them as they were.
    std::string editBoardString;
    int answerCount = 0;
    Event<> onMateFound;

    Dialog chackCompreteDialog;

private:
    void accept(const Kyokumen& position, std::span<const Te> line);
    /// Takes the position that a post will send.
    void EditDataChack(const Kyokumen& position);
    /// Lists what the attacker still holds once the line has been played, and answers whether there is anything.
    bool NoUsedHand(Kyokumen position, std::span<const Te> answerTeList);

    CoveredSearch& cover;
    vGUIScreenshot screenshot;
    Panel screenshotFilter;

    Label chackCompreteTesuu{chackCompreteDialog, "chackCompreteTesuu"};
    Panel noUsedKomaMessege{chackCompreteDialog, "noUsedKomaMessege", hidden};
    List<NoUsedKomaImage> noUsedKomaImageParent{noUsedKomaMessege, "noUsedKomaImageParent"};
    DismissButton closeResult{chackCompreteDialog};
    EditorNotice outeDialog;
    EditorNotice chackFailureDialog;   ///< The search ran out of budget.
    EditorNotice chackFailureDialog2;  ///< There is no mate.
    Label DebugNodeTime;
    Label editDebugText;
};
