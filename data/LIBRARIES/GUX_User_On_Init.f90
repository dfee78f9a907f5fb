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
!-------------------------------------------------------------------
subroutine GUX_User_On_Init()
return
end
