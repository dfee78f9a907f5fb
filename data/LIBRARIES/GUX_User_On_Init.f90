!-------------------------------------------------------------------
! GUX_User_On_Init - the start hook of a program made by GUX Wizard.
!
! The run-time library GUX.lib calls it once when the program starts,
! after it has read the interface from the embedded project file and
! before it creates the first window. Put here what the program must
! do first: read its settings, open its files, set up the data that
! the handlers share. It may stay empty.
!
! Plots, progress bars and long work (run-time library routines,
! callable from any handler; x, y are real*8 arrays of n points):
!   call PlotGUXStaticXY(WndNumber, StaticNumber, x, y, n, title)
!   call AddGUXStaticXY(WndNumber, StaticNumber, x, y, n)
!   call ClearGUXStaticPlot(WndNumber, StaticNumber)
!   call SetGUXStaticPlotLogY(WndNumber, StaticNumber, on)  ! 1 or 0
!   call SetGUXStaticProgress(WndNumber, StaticNumber, fraction)
!   call ProcessGUXMessages()  ! often, inside long loops
!   call SaveGUXStaticPlot(WndNumber, StaticNumber, path, ierror)
!   call SaveGUXStaticPlotData(WndNumber, StaticNumber, path, ierror)
!     ! a PNG picture, CSV columns; ierror 0 when written
!
! Files, folders and messages (path in and out, blank-filled; ok 1
! chosen, 0 cancelled, -1 too long: declare character(len=1024)):
!   call GetGUXOpenFileName(title, filter, path, ok)
!     ! filter 'Data (*.dat)|*.dat|All files (*.*)|*.*'
!   call GetGUXSaveFileName(title, filter, default_extension, path, ok)
!   call GetGUXFolderName(title, path, ok)
!   call ShowGUXMessage(text, caption, kind, answer)
!     ! use GUX_Dialogs: kind GUX_MB_INFORMATION, GUX_MB_WARNING,
!     ! GUX_MB_ERROR, GUX_MB_QUESTION_YESNO, GUX_MB_QUESTION_YESNOCANCEL,
!     ! GUX_MB_OKCANCEL; answer GUX_ANSWER_OK, _CANCEL, _YES, _NO
!   A right-click on a plot copies or saves its picture or data.
!-------------------------------------------------------------------
subroutine GUX_User_On_Init()
return
end
