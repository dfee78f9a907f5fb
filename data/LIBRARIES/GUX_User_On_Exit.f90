!-------------------------------------------------------------------
! GUX_User_On_Exit - the end hook of a program made by GUX Wizard.
!
! The run-time library GUX.lib calls it once when the program ends,
! after the last window has been destroyed. Put here what the program
! must do last: save its results and settings, close its files. It
! may stay empty.
!-------------------------------------------------------------------
subroutine GUX_User_On_Exit()
return
end
