import { render } from 'preact';
import { MainScreen } from './screen/main-screen';
import './view/base.css';

const root = document.getElementById('root');
if (root) render(<MainScreen />, root);
