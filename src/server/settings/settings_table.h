#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "server/services/service_records.h"
#include "server/settings/server_settings.h"
#include "server/settings/steered_values.h"

/// Knows which field of which row is which setting. A missing row or number leaves its setting as it was.
class SettingsTable : ServerSettings,
                      SecondRateSettings,
                      ExitDialogSettings,
                      UserProblemJumpSettings,
                      ShareSettings,
                      InterstitialSettings {
public:
    using Row = Quill::WebService::Main::Data;
    using Rows = std::vector<std::optional<Row>>;

    explicit SettingsTable(Rows rows) : rows_(std::move(rows)) {}

    /// Rows 0 to 3.
    void applyAdvertising() const;
    void applyTheRest() const;

private:
    void applyReviews() const;
    void applyVideos() const;
    void applyPrompts() const;
    void applyLinks() const;

    const Row* row(std::size_t index) const;

    /// Each stores the fields of one row into `targets`, from `int01` or `string01` on.
    template <class... Targets>
    void numbers(std::size_t index, Targets&... targets) const;
    template <class... Targets>
    void texts(std::size_t index, Targets&... targets) const;

    Rows rows_;
};
