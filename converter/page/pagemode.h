// What a conversion writes into its page.
#pragma once

namespace quillmere {

enum class PageMode {
    /// Every row inline, for the worker and in the print body (the html subcommand).
    Complete,
    /// The window's page: no rows; its worker fetches them page by page from the "report"
    /// scheme (recordStoreReady) and it is printed from a print page.
    Live,
    /// For printing only: the print body without the worker and its rows.
    Print,
    /// For printing with the measured values drawn apart from the page: the print body
    /// without the worker, and its measured-values table without rows.
    PrintFrame,
};

} // namespace quillmere
