!-------------------------------------------------------------------
! GUX_Dialogs - the kinds of message and the answers of ShowGUXMessage,
! a routine of the run-time library GUX.lib. Use the module in a
! handler:
!   use GUX_Dialogs
!   call ShowGUXMessage('Save the results?', 'Run finished', &
!                       GUX_MB_QUESTION_YESNO, answer)
!   if (answer == GUX_ANSWER_YES) ...
!-------------------------------------------------------------------
module GUX_Dialogs
implicit none
integer*4, parameter :: GUX_MB_INFORMATION = 1
integer*4, parameter :: GUX_MB_WARNING = 2
integer*4, parameter :: GUX_MB_ERROR = 3
integer*4, parameter :: GUX_MB_QUESTION_YESNO = 4
integer*4, parameter :: GUX_MB_QUESTION_YESNOCANCEL = 5
integer*4, parameter :: GUX_MB_OKCANCEL = 6
integer*4, parameter :: GUX_ANSWER_OK = 1
integer*4, parameter :: GUX_ANSWER_CANCEL = 2
integer*4, parameter :: GUX_ANSWER_YES = 6
integer*4, parameter :: GUX_ANSWER_NO = 7
end module GUX_Dialogs
