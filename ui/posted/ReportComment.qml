import QtQuick

ReportDialog {
    title: texts.postedReportComment
    quoted: ui.ngComment
    consequence: texts.postedReportCommentText
    confirm: ui.NGCommentLocalRegister
}
