import QtQuick

ReportDialog {
    title: texts.postedReportPoster
    quoted: ui.ngUserName
    consequence: texts.postedReportPosterText
    confirm: ui.NGUserLocalRegister
}
