!-------------------------------------------------------------------
! GUX_User_On_Init - the start hook of a program made by GUX Wizard.
!
! The run-time library GUX.lib calls it once when the program starts,
! after it has read the interface from the embedded project file and
! before it creates the first window. Put here what the program must
! do first: read its settings, open its files, set up the data that
! the handlers share. It may stay empty.
!-------------------------------------------------------------------
subroutine GUX_User_On_Init()
return
end
